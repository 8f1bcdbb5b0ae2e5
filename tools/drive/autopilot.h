#pragma once

#include <map>

#include "engine/graphics/bounds.h"
#include "engine/scene/ref.h"

namespace klomb {

class Collider;
class Driver;

/// Steers the runner round what is deadly ahead, by tilt alone, as a wary player would: it
/// remembers the ground that each deadly part has swept over the last seconds, and picks the lane
/// that it can reach in time and that crosses the least of that ground. It changes no rule.
class Autopilot {
public:
    explicit Autopilot(Driver& driver) : _driver(driver) {}

    /// Looks and tilts; runs before each frame.
    void operator()();

private:
    /// What one deadly collider has swept: a box for each of the last few seconds.
    struct Sweep {
        Ref<Collider> collider;
        std::array<Bounds, 3> seconds;
        int current = 0;  ///< the box that grows now
    };

    void Remember(double now);
    void FollowOriginShift(float runnerZ);
    float LaneCost(float lane, float x, float z, float speed) const;

    Driver& _driver;
    std::map<const Collider*, Sweep> _sweeps;
    int _second = -1;  ///< whole seconds of play, when the boxes last moved on
    float _lastZ = 0;
    float _target = 0;
};

}  // namespace klomb
