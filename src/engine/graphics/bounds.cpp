/*
 * Computes boxes round moved boxes and tests boxes against the planes of a view.
 */
#include "engine/graphics/bounds.h"

namespace klomb {

Bounds Bounds::Transformed(const Mat4& pose) const {
    // The corners of an empty box are extreme values that must not enter the arithmetic.
    if (IsEmpty()) return {};
    const Vec3 center = pose * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach = kZero;
    // Absolute values give the furthest reach along each axis: half sizes (2, 1, 1) turned a
    // quarter round z become (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(pose[axis])) * half[axis];
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w in clip space, which gives two planes per axis.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal = plane;
        // Tests the corner furthest along the normal. Only the sign counts, so the planes need no
        // normalising.
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

}  // namespace klomb
