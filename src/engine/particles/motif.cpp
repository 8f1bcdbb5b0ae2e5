#include "engine/particles/motif.h"

#include "base/names.h"

// Every shape is a function of a point in the square -1..1, with +y up.

namespace klomb {
namespace {

constexpr int kColumns = 4;
constexpr int kCellPixels = 128;
/// A cell reaches this far beyond its motif, so that neighbours never bleed into each other.
constexpr float kCellReach = 1.15f;

struct Paint {
    float brightness = 1;
    float alpha = 1;
};

/// 1 where `value` is below `limit`, 0 where it is above, blended over `softness`.
float Below(float value, float limit, float softness = 0.06f) {
    return 1 - glm::smoothstep(limit - softness, limit, value);
}

/// The distance from the middle as a share of an outline with `lobes` bumps of height `depth`.
float Lobed(Vec2 point, float lobes, float depth) {
    const float turn = std::atan2(point.y, point.x);
    return glm::length(point) / (1 - depth + depth * std::abs(std::sin(turn * lobes / 2)));
}

/// The distance from the middle as a share of the outline of a star with straight sides.
float Pointed(Vec2 point, float tips, float waist) {
    const float half = kPi / tips;
    const float turn = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * half));
    const Vec2 folded = glm::length(point) * Vec2{std::cos(turn), std::sin(turn)};
    return folded.x + folded.y * (1 - waist * std::cos(half)) / (waist * std::sin(half));
}

Paint Droplet(Vec2 point) {
    const float lit = Below(glm::distance(point, {-0.14f, 0.2f}), 1.0f, 0.25f);
    const float gloss = Below(glm::distance(point, {-0.3f, 0.36f}), 0.32f, 0.15f);
    return {0.72f + 0.28f * lit + gloss, Below(glm::length(point), 0.98f)};
}

Paint Puff(Vec2 point) {
    const float lit = Below(Lobed(point - Vec2{-0.1f, 0.18f}, 7, 0.14f), 0.94f, 0.2f);
    return {0.82f + 0.18f * lit, Below(Lobed(point, 7, 0.17f), 0.98f, 0.08f)};
}

Paint Flame(Vec2 point) {
    const float reach = Lobed(point, 7, 0.15f);
    return {1 + 0.75f * Below(reach, 0.8f, 0.5f), Below(reach, 0.98f, 0.12f)};
}

Paint Tongue(Vec2 point) {
    // A ball that is pinched towards its top, with a smaller one low inside it.
    const auto reach = [](Vec2 at) {
        return glm::length(Vec2{at.x / Lerp(0.95f, 0.2f, at.y * 0.6f + 0.4f), at.y});
    };
    const float core = Below(reach((point + Vec2{0, 0.25f}) / 0.68f), 1, 0.35f);
    return {1 + 0.75f * core, Below(reach(point), 0.98f, 0.1f)};
}

Paint Paper(Vec2 point) {
    const bool inMargins = std::abs(point.x) < 0.48f && std::abs(point.y) < 0.7f;
    const float writing = inMargins ? Below(std::abs(std::remainder(point.y, 0.3f)), 0.08f) : 0;
    const float edge = std::max(std::abs(point.x) + 0.24f, std::abs(point.y));
    return {0.62f + 0.46f * Below(edge, 0.91f) - 0.42f * writing, Below(edge, 0.98f)};
}

Paint Splat(Vec2 point) {
    // Puddles (x, y, radius) that flow together where they are close.
    constexpr Vec3 kPuddles[] = {
        {0, 0, 0.46f},        {0.42f, 0.24f, 0.18f}, {-0.4f, -0.28f, 0.2f}, {-0.26f, 0.58f, 0.11f},
        {0.34f, -0.6f, 0.1f}, {0.83f, -0.2f, 0.07f}, {-0.82f, 0.26f, 0.06f}};
    float depth = 0;
    for (const Vec3& puddle : kPuddles) {
        const Vec2 away = (point - Vec2(puddle)) / puddle.z;
        depth += 1 / std::max(glm::dot(away, away), 0.01f);
    }
    return {0.9f, 1 - Below(depth, 1.1f, 0.15f)};
}

Paint PaintAt(Motif motif, Vec2 point) {
    const float radius = glm::length(point);
    const float across = std::abs(point.x);
    switch (motif) {
        case Motif::Droplet: return Droplet(point);
        case Motif::Puff: return Puff(point);
        case Motif::Flame: return Flame(point);
        case Motif::Tongue: return Tongue(point);
        case Motif::Glow: return {1 + 0.5f * Below(radius, 0.4f, 0.4f), Below(radius, 1, 1)};
        case Motif::Spark:
            return {1 + 0.7f * Below(radius, 0.65f, 0.4f), Below(radius, 0.98f, 0.2f)};
        case Motif::Star: {
            const float reach = Pointed(point, 5, 0.52f);
            return {0.8f + 0.35f * Below(reach, 0.76f, 0.1f), Below(reach, 0.98f, 0.08f)};
        }
        case Motif::Sparkle:
            return {1 + Below(radius, 0.3f, 0.25f), Below(Pointed(point, 4, 0.36f), 1, 0.12f)};
        case Motif::Paper: return Paper(point);
        case Motif::Confetti: return {1, Below(std::max(across + 0.4f, std::abs(point.y)), 0.98f)};
        case Motif::Disc: return {1, Below(radius, 1, 0.3f)};
        case Motif::Ring: return {1, Below(std::abs(radius - 0.86f), 0.12f)};
        case Motif::Splat: return Splat(point);
        case Motif::Band: return {1, Below(across, 1, 0.3f)};
        case Motif::Beam: return {1 + Below(across, 0.45f, 0.3f), Below(across, 1, 0.7f)};
    }
    return {};
}

glm::ivec2 CellOf(Motif motif) {
    return {static_cast<int>(motif) % kColumns, static_cast<int>(motif) / kColumns};
}

}  // namespace

Pixels PaintMotifSheet() {
    Pixels sheet = Pixels::Blank(kColumns * kCellPixels, kColumns * kCellPixels);
    std::ranges::fill(sheet.data, Pixel{0, 0, 0, 0});
    for (const Motif motif : EnumValues<Motif>()) {
        for (int i = 0; i < kCellPixels * kCellPixels; ++i) {
            const glm::ivec2 inCell{i % kCellPixels, i / kCellPixels};
            const Vec2 point = ((Vec2(inCell) + 0.5f) * (2.0f / kCellPixels) - 1.0f) * kCellReach;
            const Paint paint = PaintAt(motif, point);
            const float grey = paint.brightness / kMotifBrightest * paint.alpha;
            const glm::ivec2 at = CellOf(motif) * kCellPixels + inCell;
            sheet.data[at.y * sheet.width + at.x] =
                Pixel::FromColor({grey, grey, grey, paint.alpha});
        }
    }
    return sheet;
}

Vec2 OnMotifSheet(Motif motif, Vec2 point) {
    return (Vec2(CellOf(motif)) + 0.5f + point * (0.5f / kCellReach)) /
           static_cast<float>(kColumns);
}

}  // namespace klomb
