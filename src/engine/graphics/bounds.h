#pragma once

#include <array>
#include <limits>

#include "base/math.h"

namespace klomb {

/// An axis-aligned box; empty until a point is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box round this one once it is moved by `pose`.
    Bounds Transformed(const Mat4& pose) const;
};

/// The part of space that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only if the box is certainly out of sight.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;  ///< facing inwards
};

}  // namespace klomb
