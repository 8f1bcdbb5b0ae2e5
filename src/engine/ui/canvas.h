#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace klomb {

enum class Reach { Active, Everything };

/// One object of a canvas, with what it inherits from those above it.
struct Widget {
    Object* object;
    Box area;                 ///< in its own space; without a `Rect`, its parent's
    std::optional<Box> clip;  ///< in the canvas's space
    float alpha = 1;
    bool takesInput = true;
    bool disabled = false;  ///< part of a control that is not interactable
    bool held = false;      ///< part of a control that is being pressed
};

/// The root of a tree of widgets, drawn in hierarchy order; canvases do not nest. On the screen
/// a world position is a position in `kDesignSize` from the bottom left.
class Canvas final : public Component {
public:
    enum class Space { Screen, World };

    Space space = Space::Screen;
    Vec2 size{100};  ///< in the world: centred on its object, and sized by that one's scale
    int order = 0;   ///< a higher one covers a lower one

    static void Describe(Schema<Canvas>& schema);
    /// The live canvases, each covering those before it.
    static std::vector<Canvas*> InOrder(Scene& scene);

    /// Hidden widgets get a place too, since the game uses some as landmarks.
    void OnCreate() override { LayOut(Reach::Everything); }

    Box Area() const;
    void LayOut(Reach reach);
    /// Everything on it that shows, from back to front.
    std::vector<Widget> Widgets() const;
};

/// Cuts off whatever of its object and those below lies outside its box, for eye and pointer.
class Mask final : public Component {};

/// Fades its object and all below. At alpha 0 they are not there for the pointer either.
class Group final : public Component {
public:
    float alpha = 1;
    bool takesInput = true;  ///< if not, the pointer passes through

    static void Describe(Schema<Group>& schema);
};

}  // namespace klomb
