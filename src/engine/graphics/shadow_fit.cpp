#include "engine/graphics/shadow_fit.h"

#include <glm/gtc/matrix_transform.hpp>

namespace klomb {
namespace {

constexpr float kRoomHeight = 5;    // what is higher may go without shadows
constexpr float kReach = 42;        // along a line of sight, from where it enters the room
constexpr float kCasterReach = 60;  // how far towards the light a thing still casts
constexpr float kMargin = 1.02f;    // leaves room for snapping and blur
constexpr float kStepsPerOctave = 5;
constexpr int kRaysAcross = 6;

/// The stretch of the ray that lies in the room, as distances.
Vec2 StretchInRoom(const Ray& ray) {
    const float rise = std::abs(ray.direction.y) < 1e-4f ? 1e-4f : ray.direction.y;
    const float floor = -ray.origin.y / rise, ceiling = (kRoomHeight - ray.origin.y) / rise;
    const float enter = std::clamp(std::min(floor, ceiling), 0.0f, 2 * kReach);
    return {enter, std::clamp(std::max(floor, ceiling), enter, enter + kReach)};
}

}  // namespace

ShadowFit ShadowFit::To(const View& view, Vec3 lightDirection, int texels) {
    // Upright along the corridor, so that a long, narrow view wastes little of the map.
    const Vec3 along = std::abs(lightDirection.z) < 0.95f ? kForward : kUp;
    const Quat toLight = glm::inverse(LookRotation(lightDirection, along));
    Bounds seen;
    for (int row = 0; row <= kRaysAcross; ++row) {
        for (const float column : {-1.0f, 0.0f, 1.0f}) {
            const Ray ray = view.RayThrough({column, Map(row, 0, kRaysAcross, -1, 1)});
            const Vec2 stretch = StretchInRoom(ray);
            if (stretch.x == stretch.y) continue;
            seen.Add(toLight * ray.At(stretch.x));
            seen.Add(toLight * ray.At(stretch.y));
        }
    }
    if (seen.IsEmpty()) seen.Add(toLight * view.position);

    const Vec2 needed = glm::max(Vec2(seen.Size()) * kMargin, 1.0f);
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(needed) * kStepsPerOctave) / kStepsPerOctave);
    const Vec2 texel = size / static_cast<float>(texels);
    const Vec2 low = glm::round(Vec2(seen.Center()) / texel) * texel - size / 2.0f;
    const Mat4 box = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y,
                                     seen.min.z - kCasterReach, seen.max.z + kRoomHeight);
    return {box * glm::mat4_cast(toLight), std::max(texel.x, texel.y)};
}

}  // namespace klomb
