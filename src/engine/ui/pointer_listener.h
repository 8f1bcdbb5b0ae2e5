#pragma once

#include "engine/scene/object.h"

namespace klomb {

/// Positions are on the screen, from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last frame
    Vec2 pressPosition{0};
    Ref<Object> dragged;  ///< the object that took this drag
    /// Set by a listener that has no use for the event.
    mutable bool ignored = false;
};

/// Makes a component's widget a target for the pointer. An event that all listeners of an object
/// ignore goes on to its parent, so a list can be dragged by its buttons. On release the order is
/// up, click or drop, end of drag, exit.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent& event) { event.ignored = true; }
    virtual void OnPointerUp(const PointerEvent& event) { event.ignored = true; }
    /// Released where it was pressed, unless another object took a drag in between.
    virtual void OnClick(const PointerEvent& event) { event.ignored = true; }
    /// Like a finger, the pointer is only anywhere while it is down.
    virtual void OnPointerEnter(const PointerEvent& event) { event.ignored = true; }
    virtual void OnPointerExit(const PointerEvent& event) { event.ignored = true; }
    virtual void OnBeginDrag(const PointerEvent& event) { event.ignored = true; }
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent& event) { event.ignored = true; }
    virtual void OnEndDrag(const PointerEvent& event) { event.ignored = true; }
    /// A drag was released over this widget.
    virtual void OnDrop(const PointerEvent& event) { event.ignored = true; }

protected:
    ~PointerListener() = default;
};

}  // namespace klomb
