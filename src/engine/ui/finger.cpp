/*
 * Follows one press and offers its events to an object, then to the parents until one takes them.
 * `_pressed` stays fixed from Press to Release, while `_hovered` follows the position.
 * `_event.dragged` holds whoever took the drag, and Release uses it to choose between click and
 * drop.
 */
#include "engine/ui/finger.h"

#include "engine/ui/hit_test.h"

namespace klomb {
namespace {

constexpr float kDragThreshold = 12;  // a tap may slip this far

}  // namespace

void Finger::Press(Vec2 position) {
    _down = true;
    _dragging = false;
    _event = {.position = position, .pressPosition = position};
    _pressed = ListenerOf(HitTest(_scene, position));
    Hover(_pressed);
    Offer(_pressed, &PointerListener::OnPointerDown);
}

void Finger::Move(Vec2 position) {
    if (!_down || position == _event.position) return;
    _event.delta = position - _event.position;
    _event.position = position;
    Hover(ListenerOf(HitTest(_scene, position)));

    // Measured from the press, not from the last move: with steps of 2 to the right, the drag
    // begins at the seventh, at 14.
    if (!_dragging && glm::distance(position, _event.pressPosition) > kDragThreshold) {
        _dragging = true;
        _event.dragged = Offer(_pressed, &PointerListener::OnBeginDrag);
    }
    if (!_dragging) return;
    const Ref<Object> taker = Offer(_pressed, &PointerListener::OnDrag);
    // If nobody took OnBeginDrag, the first to take OnDrag counts as the taker.
    if (!_event.dragged) _event.dragged = taker;
}

void Finger::Release() {
    if (!_down) return;
    _down = false;
    // Looked up before OnPointerUp, whose handlers may change what lies here.
    const Ref<Object> under = ListenerOf(HitTest(_scene, _event.position));
    Offer(_pressed, &PointerListener::OnPointerUp);

    if (under && under == _pressed) {
        // If an object above took the drag, there is no click, so scrolling does not press a
        // button. If the pressed object took it itself, it alone is told of the click.
        if (!_event.dragged) Offer(_pressed, &PointerListener::OnClick);
        if (_event.dragged == _pressed) Tell(*_pressed, &PointerListener::OnClick);
    } else if (_event.dragged) {
        Offer(under, &PointerListener::OnDrop);
    }
    if (_dragging) Offer(_pressed, &PointerListener::OnEndDrag);
    Hover(nullptr);
}

bool Finger::Tell(Object& object, Notice notice) const {
    bool taken = false;
    object.Notify<PointerListener>([&](PointerListener& listener) {
        // Reset for each listener, so that one refusal does not count for the next; a single
        // listener that does not ignore the event takes it.
        _event.ignored = false;
        (listener.*notice)(_event);
        taken |= !_event.ignored;
    });
    return taken;
}

Ref<Object> Finger::Offer(Ref<Object> first, Notice notice) const {
    while (first && !Tell(*first, notice)) first = first->Parent();
    return first;
}

void Finger::Hover(const Ref<Object>& listener) {
    if (listener == _hovered) return;
    Offer(std::exchange(_hovered, listener), &PointerListener::OnPointerExit);
    Offer(listener, &PointerListener::OnPointerEnter);
}

}  // namespace klomb
