#pragma once

#include <span>
#include <vector>

#include "base/math.h"

namespace klomb {

/// An upright rectangle, y up.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box Around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// The point at these fractions of the width and height, from the bottom left.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const { return point == glm::clamp(point, min, max) && !IsEmpty(); }
    Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 step) const { return {min + step, max + step}; }
    Box Within(const Box& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    /// Shrunk by left, top, right and bottom.
    Box Inset(Vec4 by) const { return {min + Vec2(by.x, by.w), max - Vec2(by.z, by.y)}; }

    /// The smallest box that holds this one after a transformation.
    Box Transformed(const Mat4& matrix) const {
        const Vec2 size =
            glm::abs(Vec2(matrix[0])) * Size().x + glm::abs(Vec2(matrix[1])) * Size().y;
        return Around(Vec2(matrix * Vec4(Centre(), 0, 1)), size);
    }
    /// What of this box the holes leave, as boxes that do not overlap.
    std::vector<Box> Without(std::span<const Box> holes) const;
};

}  // namespace klomb
