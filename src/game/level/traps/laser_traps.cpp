/*
 * Ends a laser beam in one of two ways, both only for contacts that pass `IsRunner`. Entering the
 * trap's own trigger breaks the beam: its holders are released, and the beam object and the
 * trigger are switched off. Hitting the solid part shows the death particles and switches off
 * `RootColliders`. Both paths go through `EndHumWith`, which turns the source from its loop to a
 * closing sound.
 */
#include "game/level/traps/laser_traps.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace klomb {
namespace {

void EndHumWith(AudioSource& source, Asset<Sound> sound) {
    // Looping is a setting of the source, not of the clip, so it has to be cleared or the closing
    // sound would repeat as well.
    source.loop = false;
    source.PlayClip(sound);
}

}  // namespace

void TrapLaserBeamData::Describe(Schema<TrapLaserBeamData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("laserHolderRight", &TrapLaserBeamData::laserHolderRight);
    schema.Required("laserHolderLeft", &TrapLaserBeamData::laserHolderLeft);
    schema.Required("laserBeamObject", &TrapLaserBeamData::laserBeamObject);
    schema.Required("laserBeamDestroyedAudio", &TrapLaserBeamData::laserBeamDestroyedAudio);
}

void TrapLaserBeamData::OnTriggerEnter(const Contact& contact) {
    if (!IsRunner(contact.other)) return;
    // A kinematic body ignores forces and gravity. Once this is cleared, physics can move both
    // holders.
    laserHolderRight->isKinematic = laserHolderLeft->isKinematic = false;
    laserBeamObject->SetActive(false);
    EndHumWith(*Owner().Get<AudioSource>(), laserBeamDestroyedAudio);
    // With the trigger off, a second contact cannot replay the sound and the animation.
    Owner().Get<BoxCollider>()->SetEnabled(false);
    _animator->SetTrigger("LaserOff");
}

void TrapLaserBeamHelper::Describe(Schema<TrapLaserBeamHelper>& schema) {
    schema.Required("DeathParticles", &TrapLaserBeamHelper::DeathParticles);
    schema.Required("RootColliders", &TrapLaserBeamHelper::RootColliders);
    schema.Required("laserBeamHitPlayerAudio", &TrapLaserBeamHelper::laserBeamHitPlayerAudio);
    schema.Required("_audioSource", &TrapLaserBeamHelper::_audioSource);
}

void TrapLaserBeamHelper::OnCollisionEnter(const Contact& contact) {
    if (!IsRunner(contact.other)) return;
    EndHumWith(*_audioSource, laserBeamHitPlayerAudio);
    DeathParticles->SetPosition(contact.point);
    DeathParticles->SetActive(true);
    RootColliders->SetEnabled(false);
}

}  // namespace klomb
