#pragma once

#include "engine/content/schema.h"

namespace klomb {

class Animator;

/// Code that content attaches to a state or a machine, under "behaviours". Register it like a
/// component. One instance serves every animator that runs the machine.
class StateBehaviour {
public:
    using Family = StateBehaviour;

    virtual ~StateBehaviour() = default;

    static void Describe(Schema<StateBehaviour>&) {}

    /// Its machine is being entered, and has not chosen its first state yet.
    virtual void OnMachineEnter(Animator&) {}
    /// Its state, or any state inside its machine, was entered.
    virtual void OnStateEnter(Animator&) {}
};

}  // namespace klomb
