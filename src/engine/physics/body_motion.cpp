/*
 * Keeps simulated poses and the object's transform in step. Adopt takes in outside moves, Advance
 * shifts in a new simulated pose, and Show writes a blend of the last two to the object. Remember
 * records the object after each exchange, so that the next Adopt can tell outside moves from its
 * own.
 */
#include "engine/physics/body_motion.h"

#include <utility>

#include "engine/scene/object.h"

namespace klomb {

BodyMotion::BodyMotion(Object& object) : _object(object) {
    Remember();
    _previous = _current = _target = _world;
}

void BodyMotion::Adopt() {
    const RigidPose now = RigidPose::Of(_object);
    if (now != _world) {
        // An unchanged local pose under a changed world pose means that a parent moved. Both
        // simulated poses then turn and shift with it, keeping their offsets from the shown pose.
        const bool carried = LocalPose() == _local;
        const Quat turn = now.rotation * glm::conjugate(_world.rotation);
        for (RigidPose* pose : {&_previous, &_current}) {
            if (carried) {
                *pose = RigidPose{now.position, turn} *
                        RigidPose{pose->position - _world.position, pose->rotation};
                continue;
            }
            // Axis by axis, so that a body can be driven forwards while it falls.
            pose->position = glm::mix(pose->position, now.position,
                                      glm::notEqual(now.position, _world.position));
            // Rotation is replaced as a whole, and only if it changed, so moving an object does
            // not disturb its simulated turn.
            if (now.rotation != _world.rotation) pose->rotation = now.rotation;
        }
        _target = now;
        _teleported = true;
    }
    Remember();
}

bool BodyMotion::TakeTeleport() {
    return std::exchange(_teleported, false);
}

void BodyMotion::Advance(const RigidPose& pose) {
    _previous = std::exchange(_current, pose);
}

void BodyMotion::Show(float fraction) {
    const RigidPose target = Lerp(_previous, _current, fraction);
    // Skips the writes if neither the blend nor the object has changed.
    if (target == _target && RigidPose::Of(_object) == _world) return;
    _target = target;
    _object.SetPosition(target.position);
    _object.SetRotation(target.rotation);
    Remember();
}

void BodyMotion::Remember() {
    _world = RigidPose::Of(_object);
    _local = LocalPose();
}

RigidPose BodyMotion::LocalPose() const {
    return {_object.LocalPosition(), _object.LocalRotation()};
}

}  // namespace klomb
