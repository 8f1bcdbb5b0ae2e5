/*
 * Throws the helmet off the runner when a helmet collision is reported: effects play, the object
 * leaves its parent, and physics and a clip carry it away. Removal is left to the second
 * component, whose method is exposed by name for the clip to call.
 */
#include "game/character/runner/helmet_animator.h"

#include "engine/animation/animator.h"
#include "engine/particles/emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/events.h"
#include "game/level/round_object.h"

namespace klomb {

void HelmetAnimator::Describe(Schema<HelmetAnimator>& schema) {
    schema.Required("particlesFXHit", &HelmetAnimator::particlesFXHit);
    schema.Required("particlesFXStars", &HelmetAnimator::particlesFXStars);
    schema.Required("helmetRigidBody", &HelmetAnimator::helmetRigidBody);
    schema.Required("helmetCollider", &HelmetAnimator::helmetCollider);
}

void HelmetAnimator::OnEnable() {
    Listen(Events::HELMET_COLLISION, this, &HelmetAnimator::HelmetHit);
}

void HelmetAnimator::HelmetHit() {
    // The flag is not cleared again, so a helmet launches once and further collisions are ignored.
    if (std::exchange(_isLaunching, true)) return;
    particlesFXHit->Play();
    particlesFXStars->Play();
    Owner().SetParent(nullptr);
    StartSequence(Launch());
    Owner().Get<Animator>()->Play("HelmHitOff");
    // Without a parent to carry it, the helmet has to be moved on its own when the world's
    // coordinates are reset.
    Owner().Get<RoundObject>()->shiftWithCoordinateReset = true;
}

Sequence HelmetAnimator::Launch() {
    // The collider stays off for the first 0.3 seconds, so the helmet does not bump into what it
    // is leaving.
    helmetCollider->SetEnabled(false);
    // Must come before the impulses, as a kinematic body does not respond to forces.
    helmetRigidBody->isKinematic = false;
    helmetRigidBody->Sleep();
    helmetRigidBody->AddForce({0, 15, 0}, ForceMode::Impulse);
    helmetRigidBody->AddTorque({6000, 0, 0}, ForceMode::Impulse);
    co_await Seconds(0.3f);
    helmetCollider->SetEnabled(true);
}

void HelmetModelAnimHook::Describe(Schema<HelmetModelAnimHook>& schema) {
    schema.Method("DestroyHelmet", &HelmetModelAnimHook::DestroyHelmet);
}

}  // namespace klomb
