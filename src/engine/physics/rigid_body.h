#pragma once

#include "engine/physics/body_motion.h"
#include "engine/scene/component.h"

namespace klomb {

enum class ForceMode {
    Force,           ///< acts throughout the next step
    Impulse,         ///< changes the momentum at once
    VelocityChange,  ///< changes the velocity at once, whatever the mass
};

/// Lets physics move its object. Its shape is the colliders on and below that object, down to the
/// next body. Setting the object's pose is a teleport that keeps the velocities.
class RigidBody final : public Component {
public:
    float mass = 1;
    float drag = 0.3f;              ///< per second
    float angularDrag = 0.05f;      ///< per second
    float maxAngularVelocity = 20;  ///< radians per second
    bool useGravity = true;
    /// Follows its object instead of moving it, and ignores forces.
    bool isKinematic = false;
    /// Stays where it is in the world, even below a parent that physics moves.
    bool frozen = false;
    /// When off, it touches nothing but the floor.
    bool detectCollisions = true;
    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;  ///< radians per second

    static void Describe(Schema<RigidBody>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void OnDisable() override { _motion.reset(); }

    bool IsDynamic() const { return IsLive() && !isKinematic && !frozen; }
    /// Whether an unbroken joint held the two together at the last step.
    bool IsJoinedTo(const RigidBody& other) const {
        return _joinedTo == &other || other._joinedTo == this;
    }

    // In world axes. A force or a torque wakes the body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // In its own axes.
    void AddLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// A force away from `center` that fades to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 center, float radius);

    /// Stops it and drops the forces added so far. Gravity takes it again at the next step.
    void Sleep();

private:
    friend class BodyTwin;
    friend class Physics;

    /// What has been added since the last step.
    struct Load {
        Vec3 force = kZero;
        Vec3 torque = kZero;
        Vec3 angularImpulse = kZero;

        bool operator==(const Load&) const = default;
    };

    Load _load;
    std::optional<BodyMotion> _motion;  ///< while physics decides where it is
    const RigidBody* _joinedTo = nullptr;
};

}  // namespace klomb
