#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace klomb {
namespace {

// After a longer stall the game slows down, rather than leap into a trap the player never saw.
constexpr float kLongestFrame = 0.1f;

}  // namespace

float FramePacer::Wait(int frameCap) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(frameCap, 1);
    // Counting from the last deadline keeps oversleeping from adding up; a late frame is not
    // made up for with hurried ones.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(_last, now);
    return std::min(elapsed.count(), kLongestFrame);
}

}  // namespace klomb
