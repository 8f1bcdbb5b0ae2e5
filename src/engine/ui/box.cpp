#include "engine/ui/box.h"

#include <algorithm>

namespace klomb {

// Cut into bands at every edge of a hole; across each band the holes that span it leave gaps.
std::vector<Box> Box::Without(std::span<const Box> holes) const {
    std::vector<float> edges{min.y, max.y};
    for (const Box& hole : holes) {
        edges.push_back(std::clamp(hole.min.y, min.y, max.y));
        edges.push_back(std::clamp(hole.max.y, min.y, max.y));
    }
    std::ranges::sort(edges);
    std::vector<Box> left;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const float bottom = edges[i], top = edges[i + 1];
        if (top <= bottom) continue;
        std::vector<Vec2> spans;  // the holes' stretches across the band
        for (const Box& hole : holes) {
            if (hole.min.y <= bottom && hole.max.y >= top && hole.max.x > hole.min.x)
                spans.emplace_back(hole.min.x, hole.max.x);
        }
        std::ranges::sort(spans, {}, [](Vec2 span) { return span.x; });
        float x = min.x;
        for (const Vec2 span : spans) {
            if (span.x > x) left.push_back({{x, bottom}, {std::min(span.x, max.x), top}});
            x = std::max(x, span.y);
            if (x >= max.x) break;
        }
        if (x < max.x) left.push_back({{x, bottom}, {max.x, top}});
    }
    return left;
}

}  // namespace klomb
