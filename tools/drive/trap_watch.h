#pragma once

#include <deque>

#include "engine/graphics/bounds.h"
#include "engine/scene/ref.h"

namespace klomb {

class Collider;

/// Watches one deadly part from the outside, as a player would: it remembers the box that the part
/// filled in each frame of the last seconds, finds from that alone the rhythm in which the part
/// repeats, and tells where it will be. Times are seconds of game time, places are world units.
class TrapWatch {
public:
    explicit TrapWatch(Collider& watched);

    Ref<Collider> collider;

    /// Adds what the part fills at `now`, later than every time seen so far; an empty box while
    /// it is not there.
    void See(double now, const Bounds& box);

    /// Moves all that is remembered `dz` units along z, as the world has just moved.
    void Shift(float dz);

    /// The box the part will fill at `when`. Until its rhythm is known, a part that has just
    /// turned back is taken to retrace its way; failing that, all the ground it has covered: a
    /// wary guess that blocks more than the part will.
    Bounds At(double when) const;

    /// All the ground the part has covered in memory.
    const Bounds& Swept() const { return _swept; }

private:
    struct Sample {
        double time;
        Bounds box;
    };

    void FindPeriod();
    void FindTurn();
    float Mismatch(float period, float step, float enough) const;
    float TurnMismatch(double turn, float step) const;
    Bounds Interpolated(double when) const;

    std::deque<Sample> _samples;  ///< oldest first
    Bounds _swept;
    float _period = 0;       ///< seconds after which the part repeats; 0 while unknown
    double _turn = -1;       ///< the last moment about which the way back mirrors the way there
    bool _still = true;      ///< every box seen is the same
    double _nextSearch = 0;  ///< when to look for the rhythm again
};

}  // namespace klomb
