#include "game/fatalities/state_behaviours.h"

#include "engine/animation/animator.h"

namespace klomb {

void StatemachineTobrinMarsk::Describe(Schema<StatemachineTobrinMarsk>& schema) {
    schema.Required("triggerName", &StatemachineTobrinMarsk::triggerName);
}

void StatemachineTobrinMarsk::OnStateEnter(Animator& animator) {
    // The nearest one: the character may be in the scene twice while it is being replaced.
    if (const Ref<Object> parrot = animator.Owner().Find("#ParrotTobrin")) {
        parrot->Get<Animator>()->Play(triggerName);
    }
}

void StatemachineRandom::Describe(Schema<StatemachineRandom>& schema) {
    schema.Required("IndexName", &StatemachineRandom::IndexName);
    schema.Required("ClipCount", &StatemachineRandom::ClipCount);
}

void StatemachineRandom::OnMachineEnter(Animator& animator) {
    animator.SetInt(IndexName, animator.Rng().Int(0, ClipCount));
}

void StatemachineSad::OnMachineEnter(Animator& animator) {
    animator.SetBool("isSad", true);
}

}  // namespace klomb
