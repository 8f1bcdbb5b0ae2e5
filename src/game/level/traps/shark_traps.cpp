/*
 * Makes a shark attack, either because its trap is set off or because a runner collides with its
 * body. Both ways meet in `Attack`, which fires the animator trigger and schedules the return to
 * idle on the component that called it.
 */
#include "game/level/traps/shark_traps.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace klomb {
namespace {

void Attack(Animator& shark, Component& keeper) {
    shark.SetTrigger("Attack");
    // The call is made by name, so whichever component is passed as `keeper` must register a
    // `ResetAnimations` method. Both classes below do.
    keeper.CallAfter("ResetAnimations", 3);
}

}  // namespace

void TrapSharkData::Describe(Schema<TrapSharkData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("SharkAnimator", &TrapSharkData::SharkAnimator);
    schema.Required("SharkMouthLocation", &TrapSharkData::SharkMouthLocation);
    schema.Method("ResetAnimations", &TrapSharkData::ResetAnimations);
}

void TrapSharkData::SetOff() {
    LogInfo("SHARK");
    Attack(*SharkAnimator, *this);
}

void TrapSharkData::ResetAnimations() {
    SharkAnimator->SetTrigger("Idle");
}

void TrapSharkHelper::Describe(Schema<TrapSharkHelper>& schema) {
    schema.Required("SharkAnimator", &TrapSharkHelper::SharkAnimator);
    schema.Method("ResetAnimations", &TrapSharkHelper::ResetAnimations);
}

void TrapSharkHelper::OnCollisionEnter(const Contact& contact) {
    if (!IsRunner(contact.other)) return;
    Attack(*SharkAnimator, *this);
    // The body can be hit only once: `ResetAnimations` brings back the idle animation but leaves
    // this collider off.
    Owner().Get<Collider>()->SetEnabled(false);
}

void TrapSharkHelper::ResetAnimations() {
    SharkAnimator->SetTrigger("Idle");
}

}  // namespace klomb
