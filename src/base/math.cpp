/*
 * Converts between quaternions, Euler angles and matrices, taking and returning degrees but
 * working in radians. ToEuler reads the angles back from the rotated axes.
 */
#include "base/math.h"

namespace klomb {
namespace {

float Wrap360(float radians) {
    // Rounding noise just below zero must read as 0, not as 359.9999.
    const float degrees = glm::degrees(radians);
    return degrees < -1e-3f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float factor) {
    const float t = Clamp01(factor);
    // q and -q are the same rotation, so a negative dot flips `to` for the shorter way. A straight
    // blend shortens the quaternion, hence the normalize.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is the rotated +z; its horizontal length is the cosine of the pitch, near 0 when
    // looking straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    if (level < 1e-4f) {
        // Looking straight up or down, yaw and roll are one turn: call it all yaw.
        return {Wrap360(pitch), Wrap360(std::atan2(-m[0].z, m[0].x)), 0};
    }
    return {Wrap360(pitch), Wrap360(std::atan2(m[2].x, m[2].z)),
            Wrap360(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // With `up` parallel to `forward` there is no side axis, so take the shortest turn from +z.
    if (glm::length(side) < 1e-6f) return Quat(kForward, z);
    const Vec3 x = glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 PoseMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, not the world's, makes the scale apply before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace klomb
