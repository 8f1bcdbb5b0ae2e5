/*
 * Builds the corners of effect patches and widens the bounds by the same positions. Add writes one
 * flat patch, while AddRibbon joins neighbouring ribs into a strip, in the same corner order.
 */
#include "engine/particles/quads.h"

#include "engine/graphics/view.h"

namespace klomb {

void Quads::Add(Motif motif, Vec3 center, Vec3 right, Vec3 up, const Color& color) {
    const Pixel pixel = Pixel::FromColor(color);
    const Vec2 low = OnMotifSheet(motif, {-1, -1});
    const Vec2 high = OnMotifSheet(motif, {1, 1});
    corners.insert(corners.end(), {{center - right - up, low, pixel},
                                   {center + right - up, {high.x, low.y}, pixel},
                                   {center - right + up, {low.x, high.y}, pixel},
                                   {center + right + up, high, pixel}});
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    bounds.Add(center - reach);
    bounds.Add(center + reach);
}

void Quads::AddRibbon(Motif motif, std::span<const Rib> ribs, const View& view) {
    const auto addRib = [&](size_t index) {
        const Rib& rib = ribs[index];
        // The direction spans both neighbours and is clamped at the ends: of three ribs, the first
        // uses 1 minus 0, the middle 2 minus 0, the last 2 minus 1. Taking the maximum before
        // subtracting keeps index 0 from wrapping.
        const Vec3 along = ribs[std::min(index + 1, ribs.size() - 1)].position -
                           ribs[std::max<size_t>(index, 1) - 1].position;
        const Vec3 across = glm::cross(along, view.forward);
        // The cross product vanishes where ribs coincide or run along the line of sight, and
        // normalizing zero would give NaN.
        const Vec3 side = across == kZero ? view.right : glm::normalize(across);
        for (const float edge : {-1.0f, 1.0f}) {
            corners.push_back({rib.position + side * (edge * rib.width / 2),
                               OnMotifSheet(motif, {edge, 0}), Pixel::FromColor(rib.color)});
            bounds.Add(corners.back().position);
        }
    };
    // Inner ribs are written twice because patches share no corners; fewer than two ribs draw
    // nothing.
    for (size_t i = 1; i < ribs.size(); ++i) {
        addRib(i - 1);
        addRib(i);
    }
}

}  // namespace klomb
