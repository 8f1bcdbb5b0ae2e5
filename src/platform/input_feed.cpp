/*
 * Turns reported changes into per-frame input. `Queue` records each change of a switch, and
 * `Advance` deals at most one per switch and frame. It also reads the last frame's state from
 * `input`, so the caller must pass the same one each time.
 */
#include "platform/input_feed.h"

#include <utility>

namespace klomb {
namespace {

constexpr float kKeyTilt = 0.25f;  // g: crosses the corridor in 0.8 s at the default sensitivity
constexpr float kEaseInSeconds = 0.12f;
constexpr float kEaseOutSeconds = 0.05f;

float EaseAxis(float axis, float target, float seconds) {
    if (axis * target < 0) axis = 0;  // a change of mind answers at once
    // Full travel from 0 to 1 takes 0.12 s, so a frame of 0.03 s adds 0.25; the clamp stops it
    // from overshooting.
    const float step = seconds / (target == 0 ? kEaseOutSeconds : kEaseInSeconds);
    return axis + std::clamp(target - axis, -step, step);
}

}  // namespace

void InputFeed::Queue(Switch& source, bool down) const {
    if (std::exchange(source.down, down) != down) source.pending.push_back({down, _pointer});
}

void InputFeed::Deal(Switch& source, PressState& state) {
    const bool wasDown = state.down;
    if (!source.pending.empty()) {
        state.down = source.pending.front().down;
        source.pending.pop_front();
    }
    state.pressed = state.down && !wasDown;
    state.released = wasDown && !state.down;
}

void InputFeed::Advance(Input& input, float seconds) {
    // Read before `Deal` pops the change, so a tap lands where the pointer was when it happened.
    input.pointer = _touch.pending.empty() ? _pointer : _touch.pending.front().pointer;
    Deal(_touch, input.touch);
    for (int key = 0; key < kKeyCount; ++key) Deal(_keys[key], input.keys[key]);
    input.wheel = std::exchange(_wheel, 0.0f);

    const int steering = input.State(Key::Right).down - input.State(Key::Left).down;
    input.horizontal = EaseAxis(input.horizontal, static_cast<float>(steering), seconds);
    input.acceleration = _acceleration + kRight * (input.horizontal * kKeyTilt);
}

}  // namespace klomb
