#pragma once

#include <array>
#include <vector>

#include "base/math.h"

namespace klomb {

/// A closed flat figure, convex or not, whose edges do not cross.
using Outline = std::vector<Vec2>;

/// A point on an outline and the way the surface faces there.
struct RimPoint {
    Vec2 position;
    Vec2 normal;
    Vec2 mitre;  ///< the move that takes both edges at this point one unit outwards
};

/// The outline running anticlockwise, without repeated points.
Outline Tidied(Outline outline);

/// Triangles that fill a tidied outline, as indices into it.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

/// The way round a tidied outline and back to its start. A gentle corner gives one point, so it
/// is shaded round; a sharp one gives a point for each of its edges.
std::vector<RimPoint> Rim(const Outline& outline);

}  // namespace klomb
