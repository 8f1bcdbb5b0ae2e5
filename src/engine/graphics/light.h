#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Shines along its object's +z. The brightest directional one is the key light, which alone
/// casts shadows.
class Light final : public Component {
public:
    enum class Kind { Directional, Point, Spot };

    Kind kind = Kind::Directional;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;      ///< where a point or spot light has faded to nothing
    float spotAngle = 45;  ///< degrees across the cone

    static void Describe(Schema<Light>& schema);
};

/// The light that reaches everything from everywhere. A scene has one.
class AmbientLight final : public Component {
public:
    Color color = kWhite;

    static void Describe(Schema<AmbientLight>& schema);
};

}  // namespace klomb
