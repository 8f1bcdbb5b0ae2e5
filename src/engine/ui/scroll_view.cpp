/*
 * Slides a content box along one axis by drags, wheel notches and its own velocity. While a grip
 * is held, `OnDrag` moves the content and `LateUpdate` only measures the velocity; after release,
 * `Coast` carries on from that velocity and draws the content back from beyond its ends.
 * `LateUpdate` then reports the normalized position if it has changed.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/hit_test.h"

namespace klomb {
namespace {

constexpr float kStretch = 240;   // the furthest that a drag pulls the content past an end
constexpr float kSpring = 14;     // how fast it returns from there, a second
constexpr float kSmoothing = 20;  // how fast the velocity follows a drag, a second
constexpr float kRestSpeed = 2;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Required("content", &ScrollView::content);
    schema.Field("direction", &ScrollView::direction);
    schema.Field("friction", &ScrollView::friction);
    schema.Field("wheelSpeed", &ScrollView::wheelSpeed);
    schema.Field("onScrolled", &ScrollView::onScrolled);
    schema.Method("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}

void ScrollView::Validate(const Json& where, const Reader&) const {
    // `FindEnds` compares the two areas in the view's space, which holds only for a direct child.
    if (!Owner().Get<Rect>() || content->Owner().Parent() != &Owner()) {
        where.Fail("a ScrollView needs a Rect, and its content must be its child");
    }
}

void ScrollView::LateUpdate() {
    const float seconds = Time().realDelta;
    if (!_grip) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Blends towards the speed of this frame, so one jerky frame does not set the throw: 10
        // units in 0.02 seconds are 500 a second, and a velocity of 0 goes 0.4 of the way, to 200.
        velocity = Lerp(velocity, (Position() - _lastPosition) / seconds, seconds * kSmoothing);
    }
    _lastPosition = Position();

    const float now = NormalizedPosition();
    if (std::exchange(_reported, now) != now) onScrolled.Run(now);
}

void ScrollView::OnDisable() {
    _grip.reset();
    velocity = 0;
}

float ScrollView::NormalizedPosition() const {
    const auto [start, end] = FindEnds();
    return start == end ? 0 : Map(Position(), start, end, 0, 1);
}

void ScrollView::SetNormalizedPosition(float fraction) {
    // The ends come from the areas as last laid out, which may lag behind changed contents.
    content->LayOutNow();
    const auto [start, end] = FindEnds();
    MoveTo(Lerp(start, end, fraction));
    velocity = 0;
}

void ScrollView::TurnWheel(float notches) {
    // Scrolling on moves the content up but, when horizontal, to the left, so the way back has
    // opposite signs.
    velocity += notches * (direction == Direction::Vertical ? -wheelSpeed : wheelSpeed);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _lastPosition = Position();
    // Taken from the press, not the current position, so the distance covered before the drag
    // began is not lost.
    _grip = Position() - ScreenToWidget(Owner(), event.pressPosition)[Axis()];
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip) return;
    const float wanted = *_grip + ScreenToWidget(Owner(), event.position)[Axis()];
    const float over = FindEnds().Overshoot(wanted);
    // Resistance grows with the pull, and the content never gets `kStretch` past an end: 480 too
    // far shows as 480 * 240 / 960 = 120.
    MoveTo(wanted - over + over * kStretch / (std::abs(over) + 2 * kStretch));
}

float ScrollView::Ends::Overshoot(float position) const {
    // A horizontal end lies below its start, hence the sorting.
    return position - std::clamp(position, std::min(start, end), std::max(start, end));
}

ScrollView::Ends ScrollView::FindEnds() const {
    const Box& view = Owner().Get<Rect>()->Area();
    const Box& inner = content->Area();
    // Contents smaller than the view have no slack, so both ends coincide at the start.
    const Vec2 slack = glm::max(inner.Size() - view.Size(), 0.0f);
    const Vec2 start = view.At({0, 1}) - inner.At({0, 1});
    return {start[Axis()], (start + slack * Vec2(-1, 1))[Axis()]};
}

void ScrollView::MoveTo(float position) {
    Vec3 moved = content->Owner().LocalPosition();
    moved[Axis()] = position;
    content->Owner().SetLocalPosition(moved);
}

void ScrollView::Coast(float seconds) {
    const float over = FindEnds().Overshoot(Position());
    if (over == 0 && velocity == 0) return;

    velocity *= std::exp(-(over == 0 ? friction : kSpring) * seconds);
    // Exponential decay never reaches zero by itself; this cut-off, and the one for the overshoot
    // below, let the content come to rest.
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    const float kept = std::abs(over) < 0.1f ? 0 : over * std::exp(-kSpring * seconds);
    MoveTo(Position() - over + kept + velocity * seconds);
}

}  // namespace klomb
