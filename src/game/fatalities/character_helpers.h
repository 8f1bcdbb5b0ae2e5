#pragma once

// What single characters do of their own, mostly when they die.

#include "engine/scene/component.h"

namespace klomb {

class Animator;
class Emitter;
class Rotator;

/// On the napalm character's root: the fire of its own death.
class CharacterNapalmZedrikHelper final : public Component {
public:
    Ref<Emitter> particleBlastOff;
    Ref<Emitter> particlesExplode;

    static void Describe(Schema<CharacterNapalmZedrikHelper>& schema);

    void ActivateBlastOff();
    void DeActivateBlastOff();
    void ActivateExplode();
};

/// The parrot leaves its seat to die beside its owner, and is back for the next round.
class TobrinMarskHelper final : public Component {
public:
    Ref<Animator> parrotAnimator;
    Ref<Object> parrotTrans;
    Ref<Object> parrotTarg;  ///< the seat

    static void Describe(Schema<TobrinMarskHelper>& schema);
    void OnEnable() override;

private:
    void OnPlayerKilled();
    void OnRoundInitialized();
};

/// The robot powers down in smoke and sparks.
class Zedrik4000DeathHelper final : public Component {
public:
    Ref<Animator> animator;
    Ref<Emitter> deathSmokeParticles;
    Ref<Emitter> deathSparksParticles;

    static void Describe(Schema<Zedrik4000DeathHelper>& schema);
    void OnEnable() override;

private:
    void OnPlayerKilled();
};

/// The alien's spinning part stops.
class AlienDeathHelper final : public Component {
public:
    Ref<Rotator> _rotator;

    static void Describe(Schema<AlienDeathHelper>& schema);
    void OnEnable() override;

private:
    void OnPlayerKilled();
};

/// The horseman wears one of four faces, and his severed head drips only with gore on.
class CharacterZedrikHorsemanHelper final : public Component {
public:
    Ref<Object> severedHeadBloodParticles;
    Ref<Object> faceOption01;
    Ref<Object> faceOption02;
    Ref<Object> faceOption03;
    Ref<Object> faceOption04;

    static void Describe(Schema<CharacterZedrikHorsemanHelper>& schema);
    void OnEnable() override;
    void Start() override;

private:
    void OnGoreSwitched(bool on) { severedHeadBloodParticles->SetActive(on); }
};

}  // namespace klomb
