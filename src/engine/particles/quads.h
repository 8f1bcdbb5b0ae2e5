#pragma once

#include <span>

#include "engine/graphics/bounds.h"
#include "engine/particles/motif.h"

namespace klomb {

struct View;

/// What an effect looks like from one view: patches of the motif sheet, four corners each.
struct Quads {
    struct Corner {
        Vec3 position;
        Vec2 onSheet;
        Pixel color;
    };
    /// A cross-section of a ribbon.
    struct Rib {
        Vec3 position;
        float width;
        Color color;
    };

    std::vector<Corner> corners;  ///< bottom left, bottom right, top left, top right
    Bounds bounds;

    /// `right` and `up` reach from the centre to the edges.
    void Add(Motif motif, Vec3 center, Vec3 right, Vec3 up, const Color& color);
    /// A strip through the ribs that turns its face to the viewer.
    void AddRibbon(Motif motif, std::span<const Rib> ribs, const View& view);
};

}  // namespace klomb
