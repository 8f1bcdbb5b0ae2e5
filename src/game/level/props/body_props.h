#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/call.h"
#include "engine/scene/component.h"

namespace klomb {

class Animator;
class RigidBody;

/// Turns its body a little at every physics step.
class AddForce : public Component {
public:
    Vec3 eulerAngleVelocity = kZero;  ///< degrees per second, about its own axes

    static void Describe(Schema<AddForce>& schema);
    void Start() override;
    void PhysicsStep() override;

private:
    Ref<RigidBody> _rb;
};

/// Turns its body for ever, or only in the first seconds after the game was launched.
class RandomBomb final : public AddForce {
public:
    float MoveDuration = 0;
    bool ContiniousVelocity = false;

    static void Describe(Schema<RandomBomb>& schema);
    void PhysicsStep() override;
};

/// Stands fast until the runner first bumps into it, then flies off.
class ActivateRigidBody final : public Component, public ContactListener {
public:
    Vec3 rigidBodyForce = kZero;  ///< an impulse
    Vec3 rigidBodySpin = kZero;   ///< an impulsive torque
    bool isActivated = false;

    static void Describe(Schema<ActivateRigidBody>& schema);
    void Start() override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    Ref<RigidBody> _rigidBody;
};

/// Stops an animator when the runner bumps into its object.
class WeaponOptions final : public Component, public ContactListener {
public:
    Ref<Animator> anim;
    /// Made as it stops: a blow that lands before its moment in the clip still sounds and shows.
    Calls onStrike;

    static void Describe(Schema<WeaponOptions>& schema);
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace klomb
