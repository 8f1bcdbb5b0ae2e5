/*
 * A plain colour value with a few constants, which borrows its blending from Vec4.
 */
#pragma once

#include "base/math.h"

namespace klomb {

/// sRGB with straight alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    Vec4 Vector() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Blends the stored sRGB values, alpha included, and clamps the factor: halfway from kClear to
// kWhite is {0.5, 0.5, 0.5, 0.5}.
inline Color Lerp(const Color& from, const Color& to, float factor) {
    return Color::FromVector(Lerp(from.Vector(), to.Vector(), factor));
}

}  // namespace klomb
