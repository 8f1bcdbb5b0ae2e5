#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math.h"

namespace klomb {

/// A shape as distances to its outline: half on it, 255 and 0 at `kSpread` inside and outside.
/// It can be drawn sharp at any size, and fattened.
struct DistanceField {
    static constexpr int kTexelsPerEm = 80;
    static constexpr int kSpread = 13;  ///< texels

    /// A straight piece of a closed outline, in texels, y up.
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    static DistanceField Of(std::span<const Edge> outline);

    glm::ivec2 size{0};
    glm::ivec2 corner{0};              ///< where the first texel's centre lies
    std::vector<std::uint8_t> texels;  ///< rows from the bottom up
};

}  // namespace klomb
