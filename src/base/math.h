#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.

namespace klomb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or matrices; the factor is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

/// Blends rotations the short way round; the factor is clamped to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float factor);

/// Carries `value` from the range a1..a2 to the range b1..b2, unclamped.
inline float Map(float value, float a1, float a2, float b1, float b2) {
    return (value - a1) * (b2 - b1) / (a2 - a1) + b1;
}

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);

/// The rotation that points +z along `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Scales, then rotates, then moves.
Mat4 PoseMatrix(Vec3 position, const Quat& rotation, Vec3 scale = kOne);

}  // namespace klomb
