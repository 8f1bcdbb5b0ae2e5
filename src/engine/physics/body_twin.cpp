/*
 * Mirrors a dynamic body in Bullet. The constructor fixes its shapes, mass and centre, and Matches
 * tells when these no longer fit. In a step, BeginStep copies the body's state in, BeginSubstep
 * adds forces and limits spin, and EndStep copies the result out and clears the load, so it must
 * come last. These calls use the body unchecked and need it to be alive.
 */
#include "engine/physics/body_twin.h"

namespace klomb {
namespace {

/// Small parts count as this large when they turn, which keeps chains of joints steady.
constexpr float kLeastInertialSize = 0.5f;

Twin::Filter FilterOf(const RigidBody& body, std::span<const Probe* const> solids) {
    return {&body, (solids.empty() ? body.Owner() : solids[0]->collider->Owner()).layer,
            !solids.empty()};
}

/// With no solid collider switched on, all its colliders serve to keep it on the floor.
std::vector<Ref<Collider>> ShapeOf(const RigidBody& body, std::span<const Probe* const> solids) {
    std::vector<Ref<Collider>> colliders;
    for (const Probe* solid : solids) colliders.push_back(solid->collider);
    if (!colliders.empty()) return colliders;

    colliders = body.Owner().AllBelow<Collider>();
    // A collider whose nearest body is another one, nested below this, belongs to that body and is
    // left out.
    std::erase_if(colliders, [&](const Ref<Collider>& collider) {
        return collider->Owner().GetAbove<RigidBody>().Get() != &body;
    });
    const auto isTrigger = [](const Ref<Collider>& collider) { return collider->isTrigger; };
    // One collider that is no trigger is enough to drop all triggers; they stay only when there is
    // nothing else.
    if (!std::ranges::all_of(colliders, isTrigger)) std::erase_if(colliders, isTrigger);
    return colliders;
}

// Moments of a solid box about its centre: each axis takes the squares of the other two sides.
// Mass 12 and size 1, 2, 3 give 13, 10, 5.
Vec3 BoxInertia(float mass, Vec3 size) {
    const Vec3 square = size * size;
    return mass / 12 * Vec3(square.y + square.z, square.x + square.z, square.x + square.y);
}

}  // namespace

BodyTwin::BodyTwin(btDynamicsWorld& world, RigidBody& body, std::span<const Probe* const> solids)
    : Twin(world, FilterOf(body, solids)), _body(body), _mass(body.mass) {
    for (const Probe* solid : solids) _parts.push_back({solid->id, solid->sweep.volume});

    const std::vector<Ref<Collider>> colliders = ShapeOf(body, solids);
    const RigidPose toBody = RigidPose::Of(body.Owner()).Inverse();
    Bounds bounds;
    for (const Ref<Collider>& collider : colliders) {
        const Bounds part = collider->WorldVolume().BoundsAt(toBody * collider->WorldPose());
        bounds.Add(part.min);
        bounds.Add(part.max);
    }
    // Without any collider, a ball around the body's origin serves as its shape, and the flag
    // keeps it from pushing anything. Adding the zero point gives the bounds a defined centre.
    if (colliders.empty()) {
        bounds.Add(kZero);
        AddShape({kZero, kLeastInertialSize}, {});
        Native().setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        _surface = colliders.front();
    }
    _center = bounds.Center();
    for (const Ref<Collider>& collider : colliders) {
        // Read from the right: the collider's pose goes from world to body space, then shifts so
        // that the centre of the bounds becomes Bullet's origin.
        AddShape(collider->WorldVolume(), RigidPose{-_center} * toBody * collider->WorldPose());
    }
    const Vec3 size = glm::max(bounds.Size(), kLeastInertialSize);
    Native().setMassProps(_mass, ToBullet(BoxInertia(_mass, size)));
    Enter(CenterPose());
}

bool BodyTwin::Matches(std::span<const Probe* const> solids) const {
    const auto same = [](const Part& part, const Probe* solid) {
        return part.id == solid->id && part.volume == solid->sweep.volume;
    };
    return _mass == _body->mass && GetFilter() == FilterOf(*_body, solids) &&
           std::ranges::equal(_parts, solids, same);
}

void BodyTwin::BeginStep(float gravity) {
    RigidBody& body = *_body;
    btRigidBody& native = Native();
    // Asking also resets the flag, so this must happen once per step, with the answer kept for the
    // wake-up test below.
    const bool teleported = body._motion->TakeTeleport();
    if (teleported) native.setCenterOfMassTransform(ToBullet(CenterPose()));
    // Bullet lets resting bodies sleep, and setting a velocity does not wake them. Waking only on
    // a change lets undisturbed bodies stay asleep; EndStep stored Bullet's own velocities, so an
    // untouched body compares equal.
    if (teleported || body._load != RigidBody::Load{} ||
        body.velocity != FromBullet(native.getLinearVelocity()) ||
        body.angularVelocity != FromBullet(native.getAngularVelocity())) {
        native.activate();
    }
    native.setLinearVelocity(ToBullet(body.velocity));
    native.setAngularVelocity(ToBullet(body.angularVelocity));
    // Must follow setAngularVelocity, which would overwrite the spin that the impulse adds.
    native.applyTorqueImpulse(ToBullet(body._load.angularImpulse));
    native.setGravity({0, body.useGravity ? -gravity : 0, 0});
    // Bullet keeps (1 - damping) to the power of the time step, so this form yields exp(-drag *
    // time): drag 1 leaves about 61% of the speed after half a second.
    native.setDamping(1 - std::exp(-body.drag), 1 - std::exp(-body.angularDrag));
    if (_surface) SetMaterial(_surface->material);
}

void BodyTwin::BeginSubstep() {
    btRigidBody& native = Native();
    native.applyCentralForce(ToBullet(_body->_load.force));
    native.applyTorque(ToBullet(_body->_load.torque));
    const float spin = native.getAngularVelocity().length();
    if (spin > _body->maxAngularVelocity) {
        // Scaling the whole vector keeps the axis of the spin: at a limit of 7, a spin of 14 is
        // halved.
        native.setAngularVelocity(native.getAngularVelocity() * (_body->maxAngularVelocity / spin));
    }
}

void BodyTwin::EndStep() {
    RigidBody& body = *_body;
    body._load = {};
    body.velocity = FromBullet(Native().getLinearVelocity());
    body.angularVelocity = FromBullet(Native().getAngularVelocity());
    RigidPose pose = FromBullet(Native().getWorldTransform());
    // Without this, rounding would slowly turn a body that only slides.
    if (body.angularVelocity == kZero) pose.rotation = body._motion->Pose().rotation;
    // Bullet's pose lies at the centre of mass, so the offset is undone in the body's rotated
    // frame. With the centre at (0, 1, 0), an unturned pose at height 5 puts the object at height
    // 4.
    body._motion->Advance({pose * -_center, pose.rotation});
}

}  // namespace klomb
