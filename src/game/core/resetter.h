#pragma once

#include "game/core/boot_controller.h"

namespace klomb {

/// Keeps the world near the origin, where floats are precise: once the runner is past the
/// trigger, it tells everything to move back until the runner stands at the target.
class Resetter final : public BootController {
public:
    float resetCheckInterval = 0.25f;  ///< seconds

    static void Describe(Schema<Resetter>& schema);
    void Subscribe() override;

private:
    void Load();
    void OnPlayerSet(Object& player) { _runner = player; }
    void OnRoundStarted() { BeginResetDetection(); }
    void OnPlayerKilled() { StopResetDetection(); }
    void BeginResetDetection();
    void StopResetDetection();
    Sequence CheckForReset();
    void Reset();

    Ref<Object> _runner;
    Ref<Object> _target;
    Ref<Object> _trigger;
};

}  // namespace klomb
