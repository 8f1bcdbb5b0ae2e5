#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace klomb {

/// A point of a box, as fractions from its bottom left. Content may name it: "TopLeft".
struct Anchor : Vec2 {
    Anchor(float x = 0.5f, float y = 0.5f) : Vec2(x, y) {}
};

void Read(const Json& json, Anchor& anchor, const Reader& reader);

/// Gives a widget its box within its parent's, and puts its object there. Moving the object
/// works as well: the move becomes its `offset`.
class Rect final : public Component {
public:
    static constexpr float kFill = -1;  ///< a side as long as the parent allows
    static constexpr float kFit = -2;   ///< a side as long as its `Text` or `Layout` needs

    Anchor anchor;  ///< this point of its box lies on the same point of the parent's
    Anchor pivot;   ///< where in the box its object is, and so what it turns and grows about
    Vec2 size{kFill};
    Vec4 inset{0};  ///< kept clear of the parent's left, top, right and bottom
    Vec2 offset{0};
    bool loose = false;  ///< takes no slot in its parent's `Layout`

    static void Describe(Schema<Rect>& schema);

    /// In its object's own space, as last laid out.
    const Box& Area() const { return _area; }
    /// Lays out its canvas without waiting for the end of the frame, inactive parts included.
    void LayOutNow();

    /// What it asks of a `Layout`, insets included. A side that fills asks for its contents.
    float WantedWidth() const;
    float WantedHeight(float slotWidth) const;
    /// Whether that side can do with less than it asks for, as that of a fitted text can.
    bool Yields(int axis) const;
    /// Takes its place in `slot`, which is in the parent's space.
    void Place(const Box& slot);

private:
    float Width(float room) const;
    float Height(float width, float room) const;
    float ContentWidth() const;
    float ContentHeight(float width) const;

    Box _area;
    Vec2 _placedAt{0};
};

}  // namespace klomb
