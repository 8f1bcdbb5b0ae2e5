#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/trap_watch.h"

namespace klomb {

class Collider;
class Driver;

/// Steers the runner through what is deadly ahead, by tilt alone, as a player who has watched the
/// traps for a while would: it learns each deadly part's rhythm from what it has seen, foretells
/// where the part will be when the runner gets there, and picks the lane, and the moment to slide
/// across to it, that is free at that time. It reads only the scene's colliders, the flames it can
/// see, where the ramps and water coolers are, the runner's place and speed now and the tilt
/// sensitivity, and changes nothing but the tilt.
class Autopilot {
public:
    explicit Autopilot(Driver& driver) : _driver(driver) {}

    /// Looks and tilts; runs before each frame.
    void operator()();

private:
    /// A deadly box foretold at one step of the runner's way: where the lanes are closed then.
    struct Block {
        int step;
        float minX, maxX;
    };

    void Watch(double now, float runnerZ, float shift);
    void Foretell(double now, Vec3 at, float speed, bool burning);
    void ForetellGates(Vec3 at, float stride, bool burning);
    float PlanCost(float x, float lane, int wait) const;

    Driver& _driver;
    std::map<const void*, TrapWatch> _watches;  ///< by collider, or by spray of flames
    std::map<std::string, Rhythm> _rhythms;     ///< by the part's path from its trap's root
    std::vector<Block> _blocks;
    float _lastZ = 0;
    float _target = 0;
};

}  // namespace klomb
