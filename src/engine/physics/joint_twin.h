#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/joint.h"

namespace klomb {

/// A joint as Bullet holds it, for one step. An end that physics does not move is given as the
/// floor, which stands at the origin.
class JointTwin {
public:
    JointTwin(btDynamicsWorld& world, Joint& joint, btRigidBody& own, btRigidBody& connected,
              float substep);
    ~JointTwin() { _world.removeConstraint(&_native); }

    /// Breaks the joint if it has given way, or else mends what the solver left open.
    void EndSubstep();

private:
    btDynamicsWorld& _world;
    Joint& _joint;
    btRigidBody& _own;
    btConeTwistConstraint _native;
};

}  // namespace klomb
