#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace klomb {

class Animator;
class MeshRenderer;
class PathAnimator;
struct Material;

/// Gives an office employee a look of its own and sets it doing what its section asks.
class EmployeeSetup final : public Component {
public:
    enum class CharacterAction {
        Idle,
        Dancing,
        Breakdancing,
        Typing,
        Rally,
        Path1,
        Path2,
        Path3,
        Path4,
        Path5,
        Twerk,
        Yelling,
    };

    CharacterAction CharacterActionInstance = CharacterAction::Idle;
    Ref<Animator> CharacterAnimator;
    /// The five walks, each an inactive object with a `PathAnimator` that moves the body.
    std::vector<Ref<Object>> PathObject;
    std::vector<Color> HairColors;  ///< the first is also the only one for the darker skins
    // Entry k of each list dresses skin k.
    std::vector<Asset<Material>> SkinMaterials;
    std::vector<Asset<Material>> SkinSecondaryMaterials;
    std::vector<Ref<MeshRenderer>> SkinMesh;
    std::vector<Ref<MeshRenderer>> SkinMeshSecondary;
    Ref<MeshRenderer> Hair;
    std::vector<Ref<Object>> Accessories;  ///< each worn by one in five
    Ref<Object> phoneObject;               ///< read on the first walk
    // One of them is worn, if there are any.
    Ref<Object> partyHat01;
    Ref<Object> partyHat02;
    Ref<Object> partyHat03;
    int SkinColorIndex = 0;  ///< the look drawn, 0..5
    int ActivePath = 0;      ///< 1..5 while walking
    Ref<PathAnimator> PathAnimatorObject;

    static void Describe(Schema<EmployeeSetup>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void Start() override;

    /// What a section's data code asks for: 0 dances and 1 idles, unlike the enumeration's order.
    static std::optional<CharacterAction> ActionFromCode(int code);

    /// Stops on the path and stands about, or dances, for that many seconds, then walks on.
    void PausePathIdle(float PauseDuration);
    void PausePathDance(float PauseDuration);
    void DestoryEmployee() { Owner().Destroy(); }
    /// Switches every walk off, as a knock-down does.
    void LeavePaths();

private:
    void TriggerAnimation();
    void PathAnimation();
    void DrawLook();
    Sequence Pause(std::string trigger, float seconds);
};

}  // namespace klomb
