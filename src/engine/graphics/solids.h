#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/shape.h"

namespace klomb {

enum class Detail {
    Full,
    Shadow  ///< fewer triangles, all inside the full solid so that it never shades itself
};

/// The surface of one shape about its own origin. `scale` is how much it will be enlarged, which
/// decides how many segments a curve gets.
Mesh BuildSolid(const Shape& shape, float scale, Detail detail);

}  // namespace klomb
