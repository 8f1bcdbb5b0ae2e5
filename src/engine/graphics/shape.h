#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "engine/graphics/outline.h"

namespace klomb {

/// One line of a model: a solid or a group, its colours, and where its copies stand.
struct Shape {
    enum class Kind {
        Group,
        Box,
        Plane,
        Cylinder,
        Cone,
        Sphere,
        Dome,
        Capsule,
        Torus,
        Lathe,
        Extrude,
        Tube
    };

    /// One placing of the shape, after mirroring and repeating.
    struct Copy {
        Mat4 pose;
        int colorIndex = 0;
    };

    Kind kind = Kind::Group;
    Vec3 size = kOne;        ///< the full extent of the kinds that are not made from points
    Outline outline;         ///< of a lathe or an extrusion, whose depth is `size.z`
    std::vector<Vec3> path;  ///< of a tube
    float radius = 0.05f;    ///< half the thickness of a tube or a torus
    float bevel = 0;
    Vec2 taper{1, 1};  ///< the top's width and depth as shares of the bottom's
    float arc = 360;   ///< degrees of a full turn that a round solid fills
    int segments = 0;  ///< 0 chooses by size
    float detail = 1;  ///< chooses as if it were this many times larger, for what is seen close up
    bool faceted = false;
    bool castsShadow = true;

    std::vector<Color> colors;  ///< taken in turn by the copies; empty takes the group's
    std::optional<float> glow;  ///< 0..1; empty takes the group's
    std::vector<Copy> copies;
    std::vector<Shape> children;
};

}  // namespace klomb
