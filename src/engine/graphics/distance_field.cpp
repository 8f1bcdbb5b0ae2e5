/*
 * Turns a closed outline into a grid of signed distances. The pass over the edges collects
 * unsigned distances and row crossings; the sweep over the texels then gives each distance its
 * sign, so it has to wait until every edge is in.
 */
#include "engine/graphics/distance_field.h"

namespace klomb {

DistanceField DistanceField::Of(std::span<const Edge> outline) {
    if (outline.empty()) return {};
    Vec2 low = outline[0].from;
    Vec2 high = low;
    for (const Edge& edge : outline) {
        // In a closed outline each edge starts where another ends, so the `to` points cover all
        // corners.
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    // An outline from 0.5 to 10.2 gets 11 + 26 + 1 = 38 texels, the first at -13.
    DistanceField field{.size = glm::ivec2(glm::ceil(high) - glm::floor(low)) + 2 * kSpread + 1,
                        .corner = glm::ivec2(glm::floor(low)) - kSpread};
    const int width = field.size.x;

    // Each edge marks the texels near it, and where it crosses a row: a texel is inside when the
    // crossings to its left do not cancel out.
    std::vector<float> squared(width * field.size.y, kSpread * kSpread);
    std::vector<int> crossings(squared.size());
    for (const Edge& edge : outline) {
        const Vec2 from = edge.from - Vec2(field.corner);
        const Vec2 to = edge.to - Vec2(field.corner);
        // Without length, the division below would be by zero.
        if (from == to) continue;
        const Vec2 along = to - from;
        const Vec2 toShare = along / glm::dot(along, along);
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to)) - kSpread, 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to)) + kSpread, field.size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 point = Vec2(x, y) - from;
                const Vec2 away = point - along * Clamp01(glm::dot(point, toShare));
                squared[y * width + x] = std::min(squared[y * width + x], glm::dot(away, away));
            }
            // An end exactly on the row counts as below it, so a corner shared by two edges is not
            // counted twice.
            if ((from.y <= y) == (to.y <= y)) continue;
            const int x = static_cast<int>(std::ceil(Map(y, from.y, to.y, from.x, to.x)));
            crossings[y * width + x] += along.y > 0 ? 1 : -1;
        }
    }

    int winding = 0;  // back at 0 at the end of every row
    for (size_t i = 0; i < squared.size(); ++i) {
        winding += crossings[i];
        const float depth = std::sqrt(squared[i]) * (winding != 0 ? 1 : -1);
        // Depths -13, 0 and 13 become 0, 128 and 255.
        field.texels.push_back(std::lround(Map(depth, -kSpread, kSpread, 0, 255)));
    }
    return field;
}

}  // namespace klomb
