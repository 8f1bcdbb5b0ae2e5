#pragma once

#include "game/level/traps/trap_behaviour.h"

namespace klomb {

class AudioSource;
class BoxCollider;
class Sound;

/// A beam between two emitters. A runner who enters its own trigger volume breaks it.
class TrapLaserBeamData final : public LoopingTrap, public ContactListener {
public:
    Ref<RigidBody> laserHolderRight;
    Ref<RigidBody> laserHolderLeft;
    Ref<Object> laserBeamObject;
    Asset<Sound> laserBeamDestroyedAudio;

    static void Describe(Schema<TrapLaserBeamData>& schema);
    void OnTriggerEnter(const Contact& contact) override;
};

/// On the beam's solid part: sears the runner who hits it.
class TrapLaserBeamHelper final : public Component, public ContactListener {
public:
    Ref<Object> DeathParticles;      ///< shown at the point of the hit
    Ref<BoxCollider> RootColliders;  ///< switched off, so that the body does not break the beam
    Asset<Sound> laserBeamHitPlayerAudio;

    static void Describe(Schema<TrapLaserBeamHelper>& schema);
    void OnCollisionEnter(const Contact& contact) override;

private:
    Ref<AudioSource> _audioSource;
};

}  // namespace klomb
