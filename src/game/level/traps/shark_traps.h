#pragma once

#include "game/level/traps/trap_behaviour.h"

namespace klomb {

/// Attacks when it is set off, and calms down three seconds later.
class TrapSharkData final : public LoopingTrap {
public:
    Ref<Animator> SharkAnimator;
    Ref<Object> SharkMouthLocation;  ///< carries its victim

    static void Describe(Schema<TrapSharkData>& schema);

    void ResetAnimations();

private:
    void SetOff() override;
};

/// On the shark's body: it attacks, too, when the runner runs into it.
class TrapSharkHelper final : public Component, public ContactListener {
public:
    Ref<Animator> SharkAnimator;

    static void Describe(Schema<TrapSharkHelper>& schema);
    void OnCollisionEnter(const Contact& contact) override;

    void ResetAnimations();
};

}  // namespace klomb
