/*
 * Paints the built-in particle pictures from formulas. `PaintLook` walks the pixels and asks
 * `PaintAt` for a brightness and an alpha at each. The shapes measure a point as a share of some
 * outline, with 1 on the outline itself, and `Below` turns that share into a soft-edged mask.
 */
#include "engine/particles/look.h"

// Every shape is a function of a point in the square -1..1, with +y up.

namespace klomb {
namespace {

constexpr int kPixelsASide = 128;

struct Paint {
    float brightness = 1;
    float alpha = 1;
};

/// 1 where `value` is below `limit`, 0 where it is above, blended over `softness`.
float Below(float value, float limit, float softness = 0.06f) {
    // The blend lies wholly inside the limit: with a limit of 1 and the usual softness, 0.94 gives
    // 1, 0.97 gives a half and 1 gives 0.
    return 1 - glm::smoothstep(limit - softness, limit, value);
}

/// The distance from the middle as a share of an outline with `lobes` bumps of height `depth`.
float Lobed(Vec2 point, float lobes, float depth) {
    const float turn = std::atan2(point.y, point.x);
    // The outline swings between `1 - depth` and 1, so a depth of 0.16 puts the dents at 0.84.
    // `lobes` must be whole, or the outline would not close where the angle jumps from pi to -pi.
    return glm::length(point) / (1 - depth + depth * std::abs(std::sin(turn * lobes / 2)));
}

/// The distance from the middle as a share of the outline of a star with straight sides.
float Pointed(Vec2 point, float tips, float waist) {
    const float half = kPi / tips;
    // Measured from +y, so that one tip points up. The remainder folds all tips onto one and the
    // absolute value folds that in half, leaving a single straight side to work out.
    const float turn = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * half));
    const Vec2 folded = glm::length(point) * Vec2{std::cos(turn), std::sin(turn)};
    // A linear function that is 1 at the tip, at distance 1 on the axis, and 1 at the notch, at
    // distance `waist` and angle `half`; so it is 1 all along the side between them.
    return folded.x + folded.y * (1 - waist * std::cos(half)) / (waist * std::sin(half));
}

Paint Droplet(Vec2 point) {
    // The light and the gloss are centred up and to the left. Where both are full the brightness
    // is 2.
    const float lit = Below(glm::distance(point, {-0.14f, 0.2f}), 1.0f, 0.25f);
    const float gloss = Below(glm::distance(point, {-0.3f, 0.36f}), 0.32f, 0.15f);
    return {0.72f + 0.28f * lit + gloss, Below(glm::length(point), 0.98f)};
}

Paint Puff(Vec2 point) {
    // The light has five lobes and the outline six, so the shading does not simply repeat the
    // edge.
    const float lit = Below(Lobed(point - Vec2{-0.1f, 0.2f}, 5, 0.14f), 0.92f, 0.25f);
    return {0.82f + 0.18f * lit, Below(Lobed(point, 6, 0.16f), 0.98f, 0.08f)};
}

Paint Flame(Vec2 point) {
    const float reach = Lobed(point, 5, 0.14f);
    return {1 + 0.75f * Below(reach, 0.8f, 0.5f), Below(reach, 0.98f, 0.12f)};
}

Paint Paper(Vec2 point) {
    const bool inMargins = std::abs(point.x) < 0.48f && std::abs(point.y) < 0.7f;
    // The remainder is the distance to the nearest multiple of 0.3, which puts five lines of
    // writing within the margins, at -0.6, -0.3, 0, 0.3 and 0.6.
    const float writing = inMargins ? Below(std::abs(std::remainder(point.y, 0.3f)), 0.08f) : 0;
    // Adding 0.24 to the width makes the sheet narrower than it is tall: it ends at 0.74 sideways
    // and at 0.98 upwards.
    const float edge = std::max(std::abs(point.x) + 0.24f, std::abs(point.y));
    return {0.8f + 0.22f * Below(edge, 0.9f) - 0.36f * writing, Below(edge, 0.98f)};
}

Paint Splat(Vec2 point) {
    const float turn = std::atan2(point.y, point.x);
    // The waves add up to at most 0.27, so the outline stays below 0.97 and inside the square.
    // Whole multiples of `turn` make it close without a seam.
    const float outline = 0.7f + 0.13f * std::sin(turn * 5) + 0.08f * std::sin(turn * 8 + 1) +
                          0.06f * std::sin(turn * 3 + 2);
    return {0.9f, Below(glm::length(point), outline)};
}

Paint PaintAt(Look look, Vec2 point) {
    const float radius = glm::length(point);
    const float across = std::abs(point.x);
    switch (look) {
        case Look::Droplet: return Droplet(point);
        case Look::Puff: return Puff(point);
        case Look::Flame: return Flame(point);
        // With a softness as large as the limit, the alpha fades all the way from the middle to
        // the rim.
        case Look::Glow: return {1 + 0.5f * Below(radius, 0.4f, 0.4f), Below(radius, 1, 1)};
        case Look::Spark: return {1 + Below(radius, 0.7f, 0.5f), Below(radius, 0.98f, 0.2f)};
        case Look::Star: {
            const float reach = Pointed(point, 5, 0.52f);
            return {0.8f + 0.35f * Below(reach, 0.76f, 0.1f), Below(reach, 0.98f, 0.08f)};
        }
        case Look::Sparkle:
            return {1 + Below(radius, 0.45f, 0.35f), Below(Pointed(point, 4, 0.3f), 1, 0.15f)};
        case Look::Paper: return Paper(point);
        case Look::Confetti: return {1, Below(std::max(across + 0.4f, std::abs(point.y)), 0.98f)};
        case Look::Disc: return {1, Below(radius, 1, 0.3f)};
        // Distance from a circle of radius 0.86, which leaves a ring between 0.74 and 0.98.
        case Look::Ring: return {1, Below(std::abs(radius - 0.86f), 0.12f)};
        case Look::Splat: return Splat(point);
        // Height plays no part in a band or a beam, so they run unbroken to the top and bottom
        // edges.
        case Look::Band: return {1, Below(across, 1, 0.3f)};
        case Look::Beam: return {1 + Below(across, 0.45f, 0.3f), Below(across, 1, 0.7f)};
    }
    return {};
}

}  // namespace

Pixels PaintLook(Look look) {
    Pixels pixels{kPixelsASide, kPixelsASide};
    for (int y = 0; y < kPixelsASide; ++y) {
        for (int x = 0; x < kPixelsASide; ++x) {
            // Adding a half samples the middle of each pixel: column 0 lies at about -0.992 and
            // column 127 at 0.992. As +y is up, the first row is the bottom one.
            const Paint paint = PaintAt(look, (Vec2(x, y) + 0.5f) * (2.0f / kPixelsASide) - 1.0f);
            // Brightness may go above 1, so it is stored as a share of `kLookBrightest`.
            const float grey = paint.brightness / kLookBrightest;
            pixels.data.push_back(Pixel::FromColor({grey, grey, grey, paint.alpha}));
        }
    }
    return pixels;
}

}  // namespace klomb
