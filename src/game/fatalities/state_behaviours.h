#pragma once

#include "engine/animation/state_behaviour.h"

namespace klomb {

/// Makes the parrot play along with its owner.
class StatemachineTobrinMarsk final : public StateBehaviour {
public:
    std::string triggerName;  ///< the parrot's state

    static void Describe(Schema<StatemachineTobrinMarsk>& schema);
    void OnStateEnter(Animator& animator) override;
};

/// Draws the parameter `IndexName` from 0 up to but not including `ClipCount`.
class StatemachineRandom final : public StateBehaviour {
public:
    std::string IndexName;
    int ClipCount = 0;

    static void Describe(Schema<StatemachineRandom>& schema);
    void OnMachineEnter(Animator& animator) override;
};

/// Sets the parameter "isSad".
class StatemachineSad final : public StateBehaviour {
public:
    void OnMachineEnter(Animator& animator) override;
};

}  // namespace klomb
