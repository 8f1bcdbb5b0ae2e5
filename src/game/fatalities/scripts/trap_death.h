#pragma once

#include "game/fatalities/scripts/death_script.h"

namespace klomb {

/// What the deaths that belong to a trap have in common.
class TrapDeath : public DeathScript {
protected:
    /// The killer's `T`. A death that finds none leaves a plain rag-doll.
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

}  // namespace klomb
