#pragma once

#include "engine/physics/volume.h"

namespace klomb {

/// A body's last two simulated poses, and the go-between for them and its object, which both the
/// simulation and the game may move.
class BodyMotion {
public:
    explicit BodyMotion(Object& object);

    const RigidPose& Pose() const { return _current; }

    /// Takes over whatever the game did to the object since `Show`, as a teleport.
    void Adopt();
    /// Whether it has been put somewhere, not simulated there, since this was last asked.
    bool TakeTeleport();
    /// Ends a step at `pose`.
    void Advance(const RigidPose& pose);
    /// Puts the object that far through the last step. Parents must be shown before children.
    void Show(float fraction);

private:
    void Remember();
    RigidPose LocalPose() const;

    Object& _object;
    RigidPose _previous;
    RigidPose _current;
    RigidPose _target;
    // The object as it was left.
    RigidPose _world;
    RigidPose _local;
    bool _teleported = true;
};

}  // namespace klomb
