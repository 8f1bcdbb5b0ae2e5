#pragma once

#include "engine/scene/call.h"
#include "engine/ui/pointer_listener.h"

namespace klomb {

/// Binds the pointer's events to calls. Each passes the pointer's position; `drag`, its movement.
class PointerEvents final : public Component, public PointerListener {
public:
    Calls down, up, click, enter, exit, beginDrag, drag, endDrag, drop;

    static void Describe(Schema<PointerEvents>& schema);

    void OnPointerDown(const PointerEvent& event) override { Run(down, event, event.position); }
    void OnPointerUp(const PointerEvent& event) override { Run(up, event, event.position); }
    void OnClick(const PointerEvent& event) override { Run(click, event, event.position); }
    void OnPointerEnter(const PointerEvent& event) override { Run(enter, event, event.position); }
    void OnPointerExit(const PointerEvent& event) override { Run(exit, event, event.position); }
    void OnBeginDrag(const PointerEvent& event) override { Run(beginDrag, event, event.position); }
    void OnDrag(const PointerEvent& event) override { Run(drag, event, event.delta); }
    void OnEndDrag(const PointerEvent& event) override { Run(endDrag, event, event.position); }
    void OnDrop(const PointerEvent& event) override { Run(drop, event, event.position); }

private:
    static void Run(const Calls& calls, const PointerEvent& event, Vec2 value);
};

/// Marks the widget that the confirm key presses. Of several, it takes the frontmost that a
/// finger could reach.
class MainControl final : public Component {};

}  // namespace klomb
