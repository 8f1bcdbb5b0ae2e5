/*
 * Sets local poses and works out world poses when they are asked for. A change marks the object
 * and all below it as moved; Placed then has Place rebuild the pose from the parent's.
 */
#include "engine/scene/object.h"

#include <utility>

namespace klomb {

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
    // SetRotation inverts a rotation by its conjugate, which holds just for unit length.
    const Quat unit = glm::normalize(rotation);
    if (std::exchange(_localRotation, unit) != unit) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Vec3 Object::PointToLocal(Vec3 world) const {
    const glm::mat3 axes(Matrix());
    // Scaled to nothing, as a panel is when it pops in, every point is its origin.
    return glm::determinant(axes) == 0 ? kZero : glm::inverse(axes) * (world - Position());
}

void Object::SetPosition(Vec3 position) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Object::MarkMoved() {
    // Nothing below a moved object can have been placed since.
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

void Object::Place() const {
    _matrix = PoseMatrix(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _scale = _localScale;
    if (_parent) {
        // Placing the ancestors first keeps the rule that MarkMoved's early return rests on:
        // nothing below a marked object is unmarked.
        const Object& parent = _parent->Placed();
        _matrix = parent._matrix * _matrix;
        _rotation = parent._rotation * _rotation;
        _scale *= parent._scale;
    }
    _moved = false;
    // Several moves between two reads count as one.
    ++_poseVersion;
}

}  // namespace klomb
