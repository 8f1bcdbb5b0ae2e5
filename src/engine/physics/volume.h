#pragma once

#include <optional>

#include "engine/graphics/bounds.h"

namespace klomb {

class Object;

/// A position and a rotation, without scale.
struct RigidPose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;

    static RigidPose Of(const Object& object);

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    RigidPose operator*(const RigidPose& inner) const;
    RigidPose Inverse() const;
    bool operator==(const RigidPose&) const = default;
};

RigidPose Lerp(const RigidPose& from, const RigidPose& to, float factor);

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

/// All points within `radius` of a box. A sphere's core is a point and a capsule's a line.
struct Volume {
    Vec3 core = kZero;  ///< half sizes
    float radius = 0;

    Bounds BoundsAt(const RigidPose& pose) const;
    bool operator==(const Volume&) const = default;
};

/// A volume on its way from one pose to another.
struct Sweep {
    Volume volume;
    RigidPose from;
    RigidPose to;

    /// A ball that travels in a straight line.
    static Sweep Ball(float radius, Vec3 from, Vec3 to) { return {{kZero, radius}, {from}, {to}}; }

    Bounds Covered() const;
};

struct Touch {
    float time = 0;  ///< 0..1 along the sweeps
    Vec3 point = kZero;
    Vec3 normal = kUp;  ///< from the second volume towards the first
};

/// Where two volumes touch at `time` of their sweeps, if they do.
std::optional<Touch> TouchAt(const Sweep& a, const Sweep& b, float time);

/// The earliest touch after the start of the sweeps.
std::optional<Touch> FirstTouch(const Sweep& a, const Sweep& b);

}  // namespace klomb
