/*
 * Turns contacts with trigger volumes into messages: one kind reports debris to the trap's root,
 * the other reports the runner's first entry to its whole chain of ancestors.
 */
#include "game/level/traps/trap_triggers.h"

#include "game/level/traps/trap_behaviour.h"
#include "game/model/tags.h"

namespace klomb {

void TrapUtilityLiveTrigger::OnTriggerEnter(const Contact& contact) {
    const Object& visitor = contact.other.Root();
    Object& trap = Owner().Root();
    // The roots are compared, so the trap's own parts cannot set it off, whichever of their
    // colliders touches the volume.
    if (IsRunner(visitor) || visitor.tag == tags::kFloor || &visitor == &trap) return;
    trap.Send("ActivateTriggeredTrap");
}

void TrapTriggerHelper::OnTriggerEnter(const Contact& contact) {
    // The runner is tested first, so that other visitors do not use up the single activation.
    if (!IsRunner(contact.other) || std::exchange(_trapActivated, true)) return;
    for (Object* above = &Owner(); above; above = above->Parent()) above->Send("ActivateTrap");
}

}  // namespace klomb
