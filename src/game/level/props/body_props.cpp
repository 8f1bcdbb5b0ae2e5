/*
 * Turns, launches or stops props that have to do with physics. Two components turn their object at
 * every physics step, and two wait for contact with something tagged as the player. Those two
 * ignore repeated contacts, one by its own flag and the other by the enabled state of its
 * animator.
 */
#include "game/level/props/body_props.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/model/tags.h"

namespace klomb {

void AddForce::Describe(Schema<AddForce>& schema) {
    schema.Field("eulerAngleVelocity", &AddForce::eulerAngleVelocity);
}

void AddForce::Start() {
    _rb = Owner().Get<RigidBody>();
}

void AddForce::PhysicsStep() {
    // The speed times the step length is the turn for one step: 90 degrees a second with a step of
    // 0.02 seconds would give 1.8 degrees.
    _rb->Owner().Rotate(eulerAngleVelocity * Clock::kPhysicsStep);
}

void RandomBomb::Describe(Schema<RandomBomb>& schema) {
    schema.Inherit<AddForce>();
    schema.Field("MoveDuration", &RandomBomb::MoveDuration);
    schema.Field("ContiniousVelocity", &RandomBomb::ContiniousVelocity);
}

void RandomBomb::PhysicsStep() {
    // The clock does not start with this object, so one that appears after `MoveDuration` turns
    // only if `ContiniousVelocity` is set.
    if (ContiniousVelocity || Time().now < MoveDuration) AddForce::PhysicsStep();
}

void ActivateRigidBody::Describe(Schema<ActivateRigidBody>& schema) {
    schema.Field("rigidBodyForce", &ActivateRigidBody::rigidBodyForce);
    schema.Field("rigidBodySpin", &ActivateRigidBody::rigidBodySpin);
    schema.Field("isActivated", &ActivateRigidBody::isActivated);
}

void ActivateRigidBody::Start() {
    _rigidBody = Owner().Get<RigidBody>();
}

void ActivateRigidBody::OnCollisionEnter(const Contact& contact) {
    if (isActivated || contact.other.tag != tags::kPlayer) return;
    isActivated = true;
    // A kinematic body does not answer to forces, so it is released before the two impulses.
    _rigidBody->isKinematic = false;
    _rigidBody->AddForce(rigidBodyForce, ForceMode::Impulse);
    _rigidBody->AddTorque(rigidBodySpin, ForceMode::Impulse);
}

void WeaponOptions::Describe(Schema<WeaponOptions>& schema) {
    schema.Required("anim", &WeaponOptions::anim);
    schema.Field("onStrike", &WeaponOptions::onStrike);
}

// Once: the bones of a body that it has stopped on go on touching it.
void WeaponOptions::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != tags::kPlayer || !anim->IsEnabled()) return;
    // This also makes the check above turn later contacts away.
    anim->SetEnabled(false);
    onStrike.Run();
}

}  // namespace klomb
