/*
 * Builds left-handed projections with depths from -1 to 1 and joins them with a camera's pose.
 * `RayThrough` runs the joined matrix backwards, from a point of the picture to a ray in the
 * world.
 */
#include "engine/graphics/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace klomb {

Mat4 OrthographicMatrix(float size, float aspect, float near, float far) {
    return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, near, far);
}

Mat4 PerspectiveMatrix(float fieldOfView, float aspect, float near, float far) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near, far);
}

// Members are set up in the order of their declaration, so `viewProjection` must stay declared
// before `frustum`, which is built from it.
View::View(Vec3 position, const Quat& rotation, const Mat4& projection)
    : position(position),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      viewProjection(projection * glm::inverse(PoseMatrix(position, rotation))),
      frustum(viewProjection) {}

Ray View::RayThrough(Vec2 point) const {
    const glm::dmat4 toWorld = glm::inverse(glm::dmat4(viewProjection));
    const auto at = [&](double depth) {
        // Depth -1 is the near plane and 1 the far one; dividing by `w` undoes the perspective.
        const glm::dvec4 world = toWorld * glm::dvec4(point, depth, 1);
        return glm::dvec3(world) / world.w;
    };
    return {at(-1), glm::normalize(at(1) - at(-1))};
}

}  // namespace klomb
