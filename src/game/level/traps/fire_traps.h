#pragma once

#include "engine/particles/emitter.h"
#include "game/level/employee_ragdoll.h"
#include "game/level/traps/trap_behaviour.h"

// Traps that set the runner alight. The motor counts down from there to the death.

namespace klomb {

/// The body of the employee with the flame-thrower.
class TrapFireHazmatHelper final : public EmployeeRagdoll {
public:
    void OnEnable() override;
    void Start() override { SetBored(); }

    void SetBored() { Act("Bored"); }
    void SetFlameThrower() { Act("FlameThrowerStanding"); }
    /// The flames have caught: from now on he only cheers.
    void PlayerHitDance();
    void KillRagdoll();

private:
    void Act(std::string_view trigger);
    void OnEmployeeHit();
    /// The dropped gems fly to the runner once they are clear of him.
    Sequence EnableGemColliders();

    std::vector<Ref<Object>> _gems;
    bool _hasBeenHit = false;
    bool _hasHitPlayer = false;
};

/// The root of that employee. Its loop times the bursts; setting it off knocks him down.
class TrapFireHazmatData final : public LoopingTrap {
public:
    Ref<TrapFireHazmatHelper> colliderScript;

    static void Describe(Schema<TrapFireHazmatData>& schema);

    void CharacterBored() { colliderScript->SetBored(); }
    void CharacterFlameThrower() { colliderScript->SetFlameThrower(); }

private:
    void SetOff() override;
};

/// On the flame-thrower's emitter: any flame that touches the runner lights it.
class TrapFireParticlesHelper final : public Component, public ParticleListener {
public:
    Ref<TrapFireHazmatHelper> HazmatHelper;

    static void Describe(Schema<TrapFireParticlesHelper>& schema);
    void OnParticleCollision(Object& other) override;
};

/// Lights the runner, in blue, once.
class TrapTanningBedData final : public LoopingTrap {
private:
    void SetOff() override;
};

/// The tanning bed's lamp: hangs harmless flames on the first runner to enter it.
class TrapTanningBedLaserHelper final : public Component, public ContactListener {
public:
    Asset<Template> characterFire;

    static void Describe(Schema<TrapTanningBedLaserHelper>& schema);
    void OnTriggerEnter(const Contact& contact) override;

private:
    bool _isSpent = false;
};

/// Marks those flames.
class TrapTanningCharacterHelper final : public Component {};

}  // namespace klomb
