/*
 * Collects what the game does to a body between steps. Changes to velocity apply at once, while
 * forces, torques and angular impulses wait in the load. The local and explosion variants go
 * through AddForce or AddTorque, which ignore a body that is not dynamic.
 */
#include "engine/physics/rigid_body.h"

namespace klomb {

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("mass", &RigidBody::mass);
    schema.Field("drag", &RigidBody::drag);
    schema.Field("angularDrag", &RigidBody::angularDrag);
    schema.Field("maxAngularVelocity", &RigidBody::maxAngularVelocity);
    schema.Field("useGravity", &RigidBody::useGravity);
    schema.Field("isKinematic", &RigidBody::isKinematic);
    schema.Field("velocity", &RigidBody::velocity);
    schema.Field("angularVelocity", &RigidBody::angularVelocity);
}

void RigidBody::Validate(const Json& where, const Reader&) const {
    if (mass <= 0) where.Fail("a body's mass must be above 0");
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!IsDynamic()) return;
    switch (mode) {
        case ForceMode::Force: _load.force += force; break;
        // An impulse of 6 on a mass of 2 adds 3 to the velocity.
        case ForceMode::Impulse: velocity += force / mass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!IsDynamic()) return;
    switch (mode) {
        case ForceMode::Force: _load.torque += torque; break;
        // Turning this into a velocity takes the body's inertia, which is not held here, so it
        // waits.
        case ForceMode::Impulse: _load.angularImpulse += torque; break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void RigidBody::AddLocalForce(Vec3 force, ForceMode mode) {
    AddForce(Owner().Rotation() * force, mode);
}

void RigidBody::AddLocalTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Owner().Rotation() * torque, mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius) {
    const Vec3 away = Owner().Position() - center;
    const float distance = glm::length(away);
    // This also covers a radius of 0, which would otherwise be divided by below.
    if (distance >= radius) return;
    // Fades evenly: a force of 10 with radius 4 is 7.5 at distance 1. At the very center there is
    // no direction, so it pushes up.
    AddForce((distance > 0 ? away / distance : kUp) * force * (1 - distance / radius));
}

void RigidBody::Sleep() {
    velocity = angularVelocity = kZero;
    _load = {};
}

}  // namespace klomb
