#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Jolts its object about the place where it last rested.
class CameraShake final : public Component {
public:
    Vec3 originalPos = kZero;  ///< the local position it rests at

    void OnEnable() override;
    void LateUpdate() override;

    /// Half a second.
    void Shake() { StartShake(0.1f, 0.1f, 0.2f); }
    /// Lasts `shakeTime / dampeningFactor` seconds; `intensity` is the reach in units.
    void StartShake(float shakeTime, float intensity, float dampeningFactor);

private:
    float _shake = 0;
    float _shakeAmount = 0.2f;
    float _decreaseFactor = 1;
    bool _doShake = false;
};

}  // namespace klomb
