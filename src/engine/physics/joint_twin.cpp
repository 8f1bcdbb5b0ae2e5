/*
 * Holds a joint in Bullet as a cone-twist constraint. After each substep the joint either breaks
 * or has its body pulled back towards the socket.
 */
#include "engine/physics/joint_twin.h"

namespace klomb {
namespace {

/// How far out of its socket a body may be before it is put back.
constexpr float kSlack = 0.1f;

btTransform FrameIn(const btRigidBody& body, const RigidPose& frame) {
    // Bullet twists about x.
    static const RigidPose kXAlongY{kZero, FromEuler({0, 0, 90})};
    return body.getWorldTransform().inverseTimes(ToBullet(frame * kXAlongY));
}

}  // namespace

JointTwin::JointTwin(btDynamicsWorld& world, Joint& joint, btRigidBody& own, btRigidBody& connected,
                     float substep)
    : _world(world),
      _joint(joint),
      _own(own),
      _native(connected, own, FrameIn(connected, joint.Socket()), FrameIn(own, joint.Ball())) {
    // Bullet takes the swing about its z first, then about its y. The quarter turn in FrameIn
    // leaves z alone and lays y along the joint's x.
    _native.setLimit(glm::radians(joint.swingZ), glm::radians(joint.swingX),
                     glm::radians(joint.twist));
    if (std::isfinite(joint.breakForce)) {
        // Bullet compares impulses, which are force times time.
        _native.setBreakingImpulseThreshold(joint.breakForce * substep);
    }
    world.addConstraint(&_native);
}

void JointTwin::EndSubstep() {
    if (!_joint.IsLive()) return;
    // Bullet disables a constraint that exceeds its threshold.
    if (!_native.isEnabled()) return _joint.Break();

    if (!_joint.enableProjection || _own.isStaticObject()) return;
    const btVector3 gap =
        _native.getRigidBodyA().getWorldTransform() * _native.getAFrame().getOrigin() -
        _own.getWorldTransform() * _native.getBFrame().getOrigin();
    // Leaves the slack open: a gap of 0.5 is scaled by 0.8, so the body moves 0.4 and 0.1 remains.
    if (gap.length() > kSlack) _own.translate(gap * (1 - kSlack / gap.length()));
}

}  // namespace klomb
