#pragma once

#include <limits>

#include "engine/physics/rigid_body.h"

namespace klomb {

/// Hangs its object's body from another body, like a shoulder: free to swing within a cone and to
/// twist a little. The pose in which it is created is its rest pose. The two do not collide.
class Joint final : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< the nearest body above, unless given
    Vec3 anchor = kZero;
    Quat bend = kNoRotation;  ///< from the rest pose to the middle of the cone
    // Degrees either way, about its own axes.
    float swingX = 30;
    float swingZ = 30;
    float twist = 20;  ///< about y
    float breakForce = std::numeric_limits<float>::infinity();
    /// Puts the body back whenever a throw has pulled it out of its socket.
    bool enableProjection = true;

    static void Describe(Schema<Joint>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void OnCreate() override;

    /// Lets go at once, and destroys the joint.
    void Break();

    /// Both its bodies are there.
    bool Holds() const { return _body && connectedBody && connectedBody->IsLive(); }
    RigidBody& Body() const { return *_body; }
    /// The joint's frame as the body carries it, and as the connected body does, in the world.
    RigidPose Ball() const;
    RigidPose Socket() const;

private:
    Ref<RigidBody> _body;
    RigidPose _socket;  ///< in the connected body's own space
};

}  // namespace klomb
