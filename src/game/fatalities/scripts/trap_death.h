#pragma once

#include "game/fatalities/scripts/death_script.h"

namespace klomb {

/// What the deaths that belong to a trap have in common.
class TrapDeath : public DeathScript {
protected:
    /// The killer's `T`, if it has one.
    template <class T>
    Ref<T> Killer() const {
        return _char->m_HitTrap->Get<T>();
    }

    /// Puts the pelvis, and every bone still below it, on a moving part of the trap.
    void PinTo(Object& attachPoint, Vec3 offset = kZero);
    /// A bone that has left the character is cleared away with the level.
    static void LeaveInLevel(RigidBody& bone);
    static void DisableBox(RigidBody& bone);
    /// Moves one wound to the back, turns it and opens all three of the trunk.
    void Gore(Emitter& wound, Vec3 turn, float speed);
    /// Holds the trunk where it is and flings the arms up.
    void Impale();
};

/// A death staged on the parts of the trap `T`, and so only on a killer that has them.
template <class T>
class HoldingDeath : public TrapDeath {
public:
    bool Stages(const Object& killer) const override { return static_cast<bool>(killer.Get<T>()); }

protected:
    T& Trap() const { return *Killer<T>(); }
};

}  // namespace klomb
