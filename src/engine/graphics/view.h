#pragma once

#include <cstdint>

#include "engine/graphics/bounds.h"

namespace klomb {

/// Shows `size` units above and below the centre.
Mat4 OrthographicMatrix(float size, float aspect, float near, float far);
/// `fieldOfView` is vertical, in degrees.
Mat4 PerspectiveMatrix(float fieldOfView, float aspect, float near, float far);

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Where a picture is taken from, and what it shows.
struct View {
    View(Vec3 position, const Quat& rotation, const Mat4& projection);

    /// The ray from the near plane through a point of the picture, -1..1 from the bottom left.
    Ray RayThrough(Vec2 point) const;
    bool ShowsLayer(int layer) const { return (hiddenLayers >> (layer & 31) & 1) == 0; }

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 viewProjection;
    Frustum frustum;
    std::uint32_t hiddenLayers = 0;  ///< one bit for each object layer
};

}  // namespace klomb
