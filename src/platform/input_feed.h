#pragma once

#include <deque>

#include "platform/input.h"

namespace klomb {

/// Gathers what a window or a script reports between frames and deals it out as one `Input` a
/// frame, so that no press is lost however slow the frame.
class InputFeed {
public:
    void MovePointer(Vec2 position) { _pointer = position; }
    void SetTouch(bool down) { Queue(_touch, down); }
    void SetKey(Key key, bool down) { Queue(_keys[static_cast<int>(key)], down); }
    void Scroll(float notches) { _wheel += notches; }
    /// The accelerometer's reading in g.
    void SetAcceleration(Vec3 acceleration) { _acceleration = acceleration; }

    /// Turns the last frame's input into that of the next, which lasts `seconds`.
    void Advance(Input& input, float seconds);

private:
    struct Change {
        bool down;
        Vec2 pointer;
    };
    struct Switch {
        bool down = false;  ///< once all that is pending has been dealt
        std::deque<Change> pending;
    };

    void Queue(Switch& source, bool down) const;
    static void Deal(Switch& source, PressState& state);

    Switch _touch;
    std::array<Switch, kKeyCount> _keys;
    Vec2 _pointer{0, 0};
    Vec3 _acceleration{0};
    float _wheel = 0;
};

}  // namespace klomb
