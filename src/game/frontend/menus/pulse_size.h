#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Swells and shrinks its object in turn, each swell from the size it started at: a marker that
/// asks to be looked at.
class PulseSize final : public Component {
public:
    float pulseSpeed = 10;         ///< scale units a second
    float pulseSwitchRate = 0.4f;  ///< seconds between turns

    static void Describe(Schema<PulseSize>& schema);
    void Start() override;
    void Update() override;

    void SwitchGrow();

private:
    bool _isGrowing = true;
    Vec3 _savedLocalScale = kOne;
};

}  // namespace klomb
