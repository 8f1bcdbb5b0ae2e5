#pragma once

#include "engine/content/schema.h"

namespace klomb {

/// How a surface looks. Drawables share one; what differs between them is `Drawable::color`.
struct Material {
    enum class Blend { Opaque, Transparent, Additive };

    Color color = kWhite;  ///< multiplies the surface's own colours
    bool replace = false;  ///< paints over the surface's own colours
    bool metallic = false;
    bool greyscale = false;
    bool unlit = false;
    Blend blend = Blend::Opaque;

    static void Describe(Schema<Material>& schema);
    /// What is drawn with when no material is given.
    static const Material& Plain();
};

}  // namespace klomb
