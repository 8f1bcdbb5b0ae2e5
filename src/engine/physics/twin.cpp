/*
 * Wraps a Bullet rigid body and its compound shape, and keeps the body in the world until the
 * wrapper is destroyed. A derived constructor adds its shapes first and then calls Enter;
 * ObstacleTwin does this with a collider's swept volume, as a massless kinematic body. From then
 * on Move places the body along its sweep for each substep.
 */
#include "engine/physics/twin.h"

namespace klomb {
namespace {

Twin::Filter FilterOf(const Probe& probe) {
    return {probe.body, probe.collider->Owner().layer};
}

}  // namespace

Twin::Twin(btDynamicsWorld& world, const Filter& filter) : _world(world), _filter(filter) {
    // Of reads this pointer back as a Twin.
    _native.setUserPointer(this);
    // Set before Enter, because Bullet hands the world's gravity to a body when it is added.
    _native.setFlags(_native.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

void Twin::AddShape(const Volume& volume, const RigidPose& pose) {
    if (volume.radius == 0) {
        // Bullet's own box stacks and slides better than a general shape.
        _parts.push_back(std::make_unique<btBoxShape>(ToBullet(volume.core)));
    } else {
        _parts.push_back(std::make_unique<VolumeShape>(volume));
    }
    // The compound keeps a bare pointer; _parts owns the shape and, being declared earlier,
    // outlives the compound.
    _shape.addChildShape(ToBullet(pose), _parts.back().get());
}

void Twin::Enter(const RigidPose& pose) {
    _native.setCenterOfMassTransform(ToBullet(pose));
    _world.addRigidBody(&_native);
}

void Twin::SetMaterial(Asset<PhysicsMaterial> material) {
    const PhysicsMaterial surface = material ? *material : PhysicsMaterial{};
    _native.setFriction(surface.friction);
    _native.setRestitution(surface.bounciness);
}

ObstacleTwin::ObstacleTwin(btDynamicsWorld& world, const Probe& probe)
    : Twin(world, FilterOf(probe)), _volume(probe.sweep.volume) {
    Native().setMassProps(0, {0, 0, 0});
    Native().setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    AddShape(_volume, {});
    Enter(probe.sweep.from);
}

bool ObstacleTwin::Matches(const Probe& probe) const {
    // Poses are left out, since Move updates them without a new twin.
    return _volume == probe.sweep.volume && GetFilter() == FilterOf(probe);
}

void ObstacleTwin::Move(const Probe& probe, float from, float to) {
    const Sweep& sweep = probe.sweep;
    btRigidBody& native = Native();
    SetMaterial(probe.collider->material);
    // Bullet works out the velocity from these two poses, unless the obstacle sleeps; and one
    // that is awake keeps whatever rests on it awake.
    native.setInterpolationWorldTransform(ToBullet(Lerp(sweep.from, sweep.to, from)));
    native.setWorldTransform(ToBullet(Lerp(sweep.from, sweep.to, to)));
    native.setLinearVelocity({0, 0, 0});
    native.setAngularVelocity({0, 0, 0});
    // Forced, because a plain state change cannot leave DISABLE_DEACTIVATION.
    native.forceActivationState(sweep.from == sweep.to ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

}  // namespace klomb
