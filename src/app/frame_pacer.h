#pragma once

#include <chrono>

namespace klomb {

/// Holds the frame rate to a cap whether or not the display does.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds it should simulate.
    float Wait(int frameCap);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace klomb
