#pragma once

#include <cstdint>

namespace klomb {

/// All in seconds. Game time runs at `scale` times real time.
struct Clock {
    static constexpr float kPhysicsStep = 1.0f / 60;

    float scale = 1;
    float delta = 0;  ///< game time that this frame covers
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    uint64_t frame = 0;

    void Advance(float realSeconds) {
        realDelta = realSeconds;
        delta = realSeconds * scale;
        now += delta;
        realNow += realDelta;
        ++frame;
    }
};

}  // namespace klomb
