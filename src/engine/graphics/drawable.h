#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace klomb {

/// The base of every component that shows something in the world. It is drawn while it is live.
class Drawable : public Component {
public:
    Asset<Material> material;
    Color color = kWhite;  ///< this object's own tint, on top of the material's
    /// Among see-through things, later layers and then higher orders are drawn on top. The layers
    /// are "Background", "Default", "Particle FX" and "Foreground"; others count as "Default".
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool castShadows = true;

    static void Describe(Schema<Drawable>& schema);

    const Material& Look() const { return material ? *material : Material::Plain(); }
    /// Its own colour times its material's.
    Color Tint() const { return Color::FromVector(color.Vector() * Look().color.Vector()); }
    /// The layer and the order in one number; 0 by default.
    int SortingKey() const;
};

}  // namespace klomb
