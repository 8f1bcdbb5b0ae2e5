#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Camera;
class Light;

/// Switches between the lighting of the office, the character screen and the break room.
class LightingController final : public Component {
public:
    enum class CurrentLighting { Main, SkinUnlocked, SkinLocked, GiftDrop };

    Ref<Light> lightMain;
    Ref<Light> lightCharacterSelect;
    Ref<Light> lightFill;
    Ref<Light> lightGift;
    Color colorAmbientLightSelected;
    Color colorAmbientLightLow;
    Color colorCommonAmbient;
    Color colorRareAmbient;
    Color colorLegendaryAmbient;
    std::vector<Ref<Camera>> mainCameras;  ///< their backgrounds follow the ambient colour

    static void Describe(Schema<LightingController>& schema);
    void Start() override;

    void MainLighting();
    void CharacterSelectLightingUnlocked();
    void CharacterSelectLightingLocked();
    void GiftDropLighting();

    // The room lights up in the colour of a box's rarity.
    void CommonGiftOpen() { StartSequence(FadeAmbient(colorCommonAmbient, 0.6f)); }
    void RareGiftOpen() { StartSequence(FadeAmbient(colorRareAmbient, 0.5f)); }
    void LegendaryGiftOpen() { StartSequence(FadeAmbient(colorLegendaryAmbient, 0.5f)); }

private:
    /// False if that preset is current already.
    bool Enter(CurrentLighting lighting) { return std::exchange(_lighting, lighting) != lighting; }
    void LightCharacter(Color ambient, bool lit);
    void SetAmbient(Color ambient, Color background);
    Sequence FadeAmbient(Color end, float realSeconds);

    Color _defaultAmbientLightColor;
    Color _defaultCameraBGColor;
    CurrentLighting _lighting = CurrentLighting::Main;
};

}  // namespace klomb
