/*
 * Fixes a joint's rest pose at creation and afterwards gives its frame twice, once as each body
 * carries it. OnCreate stores the frame in the connected body's space, and Socket leads it back to
 * the world. The distance between Ball and Socket is how far the joint has been pulled open.
 */
#include "engine/physics/joint.h"

namespace klomb {
namespace {

Ref<RigidBody> BodyAbove(const Object& object) {
    return object.Parent() ? object.Parent()->GetAbove<RigidBody>() : nullptr;
}

}  // namespace

void Joint::Describe(Schema<Joint>& schema) {
    schema.Field("connectedBody", &Joint::connectedBody);
    schema.Field("anchor", &Joint::anchor);
    schema.Field("bend", &Joint::bend);
    schema.Field("swingX", &Joint::swingX);
    schema.Field("swingZ", &Joint::swingZ);
    schema.Field("twist", &Joint::twist);
    schema.Field("breakForce", &Joint::breakForce);
}

void Joint::Validate(const Json& where, const Reader&) const {
    if (!Owner().Get<RigidBody>()) where.Fail("a Joint needs a RigidBody on its object");
}

void Joint::OnCreate() {
    _body = Owner().Get<RigidBody>();
    if (!connectedBody) connectedBody = BodyAbove(Owner());
    const Object& other = connectedBody->Owner();
    // The conjugate undoes the other's rotation: with the other turned 90 degrees about y and this
    // one 120, 30 is stored, before the bend.
    _socket = {other.PointToLocal(Owner().PointToWorld(anchor)),
               glm::conjugate(other.Rotation()) * Owner().Rotation() * bend};
}

void Joint::Break() {
    SetEnabled(false);
    Destroy();
}

RigidPose Joint::Ball() const {
    return {Owner().PointToWorld(anchor), Owner().Rotation()};
}

RigidPose Joint::Socket() const {
    const Object& other = connectedBody->Owner();
    return {other.PointToWorld(_socket.position), other.Rotation() * _socket.rotation};
}

}  // namespace klomb
