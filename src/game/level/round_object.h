#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// The lifetime of whatever exists only during a run: it follows the origin shift and goes when it
/// is left behind, falls out of the level or the round is reset.
class RoundObject final : public Component {
public:
    bool despawnOnRoundReset = true;
    bool despawnOnDespawnLineCross = true;
    bool despawnOnLowerOOB = true;
    bool shiftWithCoordinateReset = true;
    /// Counts only with `despawnOnDespawnLineCross` off and `despawnOnLowerOOB` on.
    bool deactivateOnDespawnLineCross = false;

    static void Describe(Schema<RoundObject>& schema);
    void OnEnable() override;

private:
    Sequence CheckForDespawn();
    void OnCoordinateReset(float distance);
    void OnRoundReset();
};

/// Hides or removes a piece of the scene once the runner has left it behind. What was hidden shows
/// again at the next round reset.
class DespawnObject final : public Component {
public:
    enum class DespawnType { Destroy, HideRend, HideText };

    DespawnType despawnType = DespawnType::Destroy;

    static void Describe(Schema<DespawnObject>& schema);
    void OnEnable() override;
    void Start() override;

private:
    void CheckForDespawn();
    void OnRoundReset() { SetShown(true); }
    void SetShown(bool shown);

    Ref<Object> _despawnLine;
};

}  // namespace klomb
