#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Spins the gem icon during a run, with a kick for every gem.
class GemsIconRotate final : public Component {
public:
    float rotateStartSpeed = 20;  ///< degrees a frame
    float rotateSlowRate = 0.5f;  ///< taken off that each frame

    static void Describe(Schema<GemsIconRotate>& schema);
    void OnEnable() override;

    void BeginRotate() { _currentRotateSpeed = rotateStartSpeed; }

private:
    void OnRoundStarted();
    void OnPlayerKilled();
    Sequence Spin();

    float _currentRotateSpeed = 0;
};

}  // namespace klomb
