/*
 * Turns a frame's input into presses, moves and releases of two fingers, and into turns of a
 * scroll view. The pointer drives one finger where it is; the confirm key drives the other at the
 * main control's point, if that control is open. `LayOut` is a separate step that takes in the
 * active part of every canvas.
 */
#include "engine/ui/ui.h"

#include "engine/content/registry.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/input.h"

namespace klomb {

void RegisterUi(Registry& registry) {
    registry.Add<Canvas, Rect, Layout, Mask, Group, Image, Text, Button, Toggle, ToggleGroup,
                 Slider, ScrollView, Joystick, PointerEvents, MainControl>();
}

void Ui::HandleInput(const Input& input) {
    const PressState& confirm = input.State(Key::Confirm);
    _position = FlipVertically(input.pointer);
    _wasPressed = input.touch.pressed || confirm.pressed;

    // A touch that is both pressed and up again in the same frame still goes down first and then
    // up.
    if (input.touch.pressed) _pointer.Press(_position);
    _pointer.Move(_position);
    if (!input.touch.down) _pointer.Release();

    if (confirm.pressed) {
        const Access main = AccessToMainControl(_scene);
        if (main.state == Access::State::Open) _key.Press(main.point);
    }
    if (!confirm.down) _key.Release();

    if (input.wheel != 0 && !input.touch.down) TurnWheel(input.wheel);
}

void Ui::LayOut() {
    _scene.ForEach<Canvas>([](Canvas& canvas) { canvas.LayOut(Reach::Active); });
}

void Ui::TurnWheel(float notches) {
    const Ref<Object> hit = HitTest(_scene, _position);
    const Ref<ScrollView> view = hit ? hit->GetAbove<ScrollView>() : nullptr;
    if (!view || !view->IsLive()) return;

    // To whoever watches the view, a notch is a flick that is over at once.
    const PointerEvent flick{.position = _position, .pressPosition = _position};
    view->Owner().Notify<PointerListener>([&](PointerListener& listener) {
        listener.OnBeginDrag(flick);
        listener.OnEndDrag(flick);
    });
    // Comes after the notification, so listeners hear of the gesture before the view gets its
    // notches.
    view->TurnWheel(notches);
}

}  // namespace klomb
