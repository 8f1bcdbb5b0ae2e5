/*
 * Sets one pace for a group of traps. KeepTrackOfTraps must run first to fill the list; after that
 * each change of speed goes through SetAnimationSpeed to every listed TrapData, which passes it to
 * the animator on its own object. A pickup slows the list and leaves a delayed call to bring it
 * back.
 */
#include "game/level/traps/trap_controller.h"

#include "engine/animation/animator.h"

namespace klomb {

void TrapData::Describe(Schema<TrapData>& schema) {
    schema.Method("SetAnimatorSpeed", &TrapData::SetAnimatorSpeed);
}

void TrapData::SetAnimatorSpeed(float speed) {
    if (const Ref<Animator> animator = Owner().Get<Animator>()) animator->speed = speed;
}

void TrapController::Describe(Schema<TrapController>& schema) {
    schema.Required("m_TrapParent", &TrapController::m_TrapParent);
    // Bound with its setter, so that a new value reaches the tracked traps and not just the
    // number.
    schema.Property("m_TrapAnimationSpeed", &TrapController::trapAnimationSpeed,
                    &TrapController::SetAnimationSpeed);
    schema.Method("KeepTrackOfTraps", &TrapController::KeepTrackOfTraps);
    schema.Method("ClearTraps", &TrapController::ClearTraps);
    schema.Method("SetAnimationSpeed", &TrapController::SetAnimationSpeed);
    schema.Method("SlowTrapsFromPickup", &TrapController::SlowTrapsFromPickup);
    schema.Method("SetTrapsBackToNormalSpeed", &TrapController::SetTrapsBackToNormalSpeed);
}

void TrapController::ClearTraps() {
    CancelCalls();
    _traps.clear();
}

void TrapController::SetAnimationSpeed(float speed) {
    trapAnimationSpeed = speed;
    for (const Ref<TrapData>& trap : _traps) {
        // An entry can be empty by now, since the list is a snapshot.
        if (trap) trap->SetAnimatorSpeed(speed);
    }
}

void TrapController::SlowTrapsFromPickup() {
    // Drops the return still pending from an earlier pickup: a second one 1.5 seconds after the
    // first ends the slowdown at 3.5 seconds, not at 2.
    CancelCalls();
    SetAnimationSpeed(0.1f);
    // The call goes by name, so this string must match the one bound in Describe.
    CallAfter("SetTrapsBackToNormalSpeed", 2);
}

}  // namespace klomb
