/*
 * Hands the dying character to the sequence that a subclass supplies, and holds two moves those
 * sequences share.
 */
#include "game/fatalities/scripts/death_script.h"

#include "game/fatalities/fatality_instance.h"

namespace klomb {

void DeathScript::Describe(Schema<DeathScript>& schema) {
    schema.Method("LoadFatalityInstance", &DeathScript::LoadFatalityInstance);
    schema.Method("EnableColliders", &DeathScript::EnableColliders);
    schema.Method("HeadDismemberment", &DeathScript::HeadDismemberment);
}

void DeathScript::LoadFatalityInstance() {
    // Execute reads _char from its first step, so it has to be set before the sequence starts.
    _char = Owner().Get<FatalityInstance>()->Character();
    StartSequence(Execute());
}

void DeathScript::StopAndGhost() {
    _char->DisableColliders();
    _char->SleepRigidBodies();
}

void DeathScript::Toss(float slowest, float fastest) {
    // VelocityChange leaves mass out: Toss(20, 40) adds 20 to 40 units a second.
    Pelvis().AddForce(kUp * Between(slowest, fastest), ForceMode::VelocityChange);
}

}  // namespace klomb
