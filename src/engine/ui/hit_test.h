#pragma once

#include "engine/ui/canvas.h"

// What is where on the screen. Points are within `kDesignSize`, from the bottom left.

namespace klomb {

/// Turns a point from the top left, as `Input` has it, into one from the bottom left, or back.
Vec2 FlipVertically(Vec2 point);

/// Where a point of the screen meets a widget's plane, in that widget's own space.
Vec2 ScreenToWidget(const Object& widget, Vec2 point);

/// The frontmost widget at that point that listens to the pointer or blocks it.
Ref<Object> HitTest(Scene& scene, Vec2 point);

/// The nearest object at or above a widget that has a live `PointerListener`.
Ref<Object> ListenerOf(Ref<Object> widget);

/// Whether a finger can press a widget.
struct Access {
    enum class State { Hidden, Covered, Disabled, Open };  ///< from worst to best

    State state = State::Hidden;
    Vec2 point{0};  ///< its centre, or another point of it if only that is free
};

/// Where several widgets qualify, these tell of the most accessible, and of those the frontmost.
Access AccessTo(Scene& scene, std::string_view name);
Access AccessToMainControl(Scene& scene);

/// Every text of the screen's canvases that is in sight, from back to front.
std::vector<std::string> VisibleTexts(Scene& scene);

}  // namespace klomb
