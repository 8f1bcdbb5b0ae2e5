#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/twin.h"

namespace klomb {

/// A dynamic body. Bullet's frame for it lies at its centre of mass.
class BodyTwin final : public Twin {
public:
    /// `solids` are its live solid colliders.
    BodyTwin(btDynamicsWorld& world, RigidBody& body, std::span<const Probe* const> solids);

    /// Nullptr once the body is destroyed.
    RigidBody* Body() const { return _body.Get(); }
    /// False once the body has changed so that it needs a new twin.
    bool Matches(std::span<const Probe* const> solids) const;

    /// Hands Bullet what the game has done to the body since the last step.
    void BeginStep(float gravity);
    void BeginSubstep();
    /// Hands the result back.
    void EndStep();

private:
    struct Part {
        int id;
        Volume volume;
    };

    RigidPose CenterPose() const { return _body->_motion->Pose() * RigidPose{_center}; }

    Ref<RigidBody> _body;
    std::vector<Part> _parts;
    Ref<Collider> _surface;  ///< whose material stands for all
    float _mass;
    Vec3 _center = kZero;
};

}  // namespace klomb
