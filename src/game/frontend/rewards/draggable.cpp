/*
 * Places a held widget at its recorded start plus the pointer's whole travel since the press,
 * worked out afresh each frame, so that rounding never adds up.
 */
#include "game/frontend/rewards/draggable.h"

#include "engine/ui/hit_test.h"
#include "platform/input.h"

namespace klomb {

void Draggable::Describe(Schema<Draggable>& schema) {
    schema.Field("dragStyle", &Draggable::dragStyle);
    schema.Field("shouldReturn", &Draggable::shouldReturn);
}

void Draggable::OnPointerDown(const PointerEvent& event) {
    isMouseDown = true;
    startMousePosition = event.position;
    startPosition = _target->Position();
}

void Draggable::OnPointerUp(const PointerEvent&) {
    isMouseDown = false;
    if (shouldReturn) _target->SetPosition(startPosition);
}

void Draggable::Update() {
    if (!isMouseDown) return;
    // The polled pointer is flipped to count from the bottom left, as the recorded press does.
    Vec2 moved = FlipVertically(Service<Input>().pointer) - startMousePosition;
    if (dragStyle == DragStyle::Vertical) moved.x = 0;
    if (dragStyle == DragStyle::Horizontal) moved.y = 0;
    _target->SetPosition(startPosition + Vec3(moved, 0));
}

}  // namespace klomb
