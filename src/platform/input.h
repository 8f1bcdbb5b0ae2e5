#pragma once

#include <array>

#include "base/math.h"

namespace klomb {

/// The portrait screen that pointer positions and layouts are measured in, at any window size.
inline constexpr Vec2 kDesignSize{720, 1280};

/// `pressed` and `released` hold for one frame and never together: a quicker tap is spread over
/// two frames.
struct PressState {
    bool down = false;
    bool pressed = false;
    bool released = false;
};

/// What a key means. The arrows and W, A, S, D steer; Space and Enter confirm; Escape goes back.
/// `Develop` is a developer's key, G on the keyboard.
enum class Key { Left, Right, Up, Down, Confirm, Back, Develop };
inline constexpr int kKeyCount = 7;

/// The player's hands during one frame.
struct Input {
    Vec2 pointer{0, 0};    ///< within `kDesignSize` from the top left; beyond it over the bars
    PressState touch;      ///< the finger, or the left mouse button
    float wheel = 0;       ///< notches, positive away from the player
    Vec3 acceleration{0};  ///< in g, +x with the right edge lowered; the steering keys tilt it too
    float horizontal = 0;  ///< the steering keys, eased: -1 left to 1 right
    std::array<PressState, kKeyCount> keys;

    const PressState& State(Key key) const { return keys[static_cast<int>(key)]; }
};

}  // namespace klomb
