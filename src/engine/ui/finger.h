#pragma once

#include "engine/ui/pointer_listener.h"

namespace klomb {

/// Turns one press, from down to up, into the events of `PointerListener`.
class Finger {
public:
    explicit Finger(Scene& scene) : _scene(scene) {}

    void Press(Vec2 position);
    /// These two do nothing unless it is down.
    void Move(Vec2 position);
    void Release();

private:
    using Notice = void (PointerListener::*)(const PointerEvent&);

    bool Tell(Object& object, Notice notice) const;
    /// Tells the objects from `first` upwards until one takes the event, and returns that one.
    Ref<Object> Offer(Ref<Object> first, Notice notice) const;
    void Hover(const Ref<Object>& listener);

    Scene& _scene;
    PointerEvent _event;
    Ref<Object> _pressed;
    Ref<Object> _hovered;
    bool _down = false;
    bool _dragging = false;
};

}  // namespace klomb
