/*
 * Watches how far the runner has come during a round and announces when the world must shift back.
 * The loop starts with ROUND_STARTED and ends with PLAYER_KILLED. It reads the runner from
 * PLAYER_SET and the two markers from Load, so those must come before the round.
 */
#include "game/core/resetter.h"

#include "game/core/events.h"
#include "game/core/scene_objects.h"

namespace klomb {

void Resetter::Describe(Schema<Resetter>& schema) {
    schema.Field("resetCheckInterval", &Resetter::resetCheckInterval);
}

void Resetter::Subscribe() {
    Listen(Events::LOAD_1_SCRIPTS, this, &Resetter::Load);
    Listen(Events::PLAYER_SET, this, &Resetter::OnPlayerSet);
    Listen(Events::ROUND_STARTED, this, &Resetter::OnRoundStarted);
    Listen(Events::PLAYER_KILLED, this, &Resetter::OnPlayerKilled);
}

void Resetter::Load() {
    _target = GetScene().Find(objects::kResetTarget);
    _trigger = GetScene().Find(objects::kResetTrigger);
}

void Resetter::BeginResetDetection() {
    StartSequence("CheckForReset", CheckForReset());
}

void Resetter::StopResetDetection() {
    StopSequence("CheckForReset");
}

Sequence Resetter::CheckForReset() {
    while (true) {
        if (_runner->Position().z > _trigger->Position().z) Reset();
        co_await Seconds(resetCheckInterval);
    }
}

void Resetter::Reset() {
    // With the runner at z 510 and the target at 10, the event carries 500.
    Events::COORDINATE_RESET.FireEvent(_runner->Position().z - _target->Position().z);
}

}  // namespace klomb
