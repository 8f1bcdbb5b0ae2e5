#pragma once

#include "engine/graphics/view.h"

namespace klomb {

/// The box, as the key light sees it, that a shadow map covers.
struct ShadowFit {
    /// Covers what the view shows of the room that stands on y = 0. The box only ever moves by
    /// whole texels and grows in steps, so shadows do not crawl when the camera moves.
    static ShadowFit To(const View& view, Vec3 lightDirection, int texels);

    Mat4 viewProjection;
    float texelSize;  ///< world units
};

}  // namespace klomb
