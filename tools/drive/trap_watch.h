#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/scene/ref.h"

namespace klomb {

class Object;

/// What the pilot has learned of one part of one kind of trap from a copy whose rhythm it found:
/// a whole cycle of the boxes that the part fills, in the trap's own axes, so that it knows the
/// next copy once it has seen a little of it, whatever the copy's pace and timing.
struct Rhythm {
    static constexpr float kStep = 1.0f / 60;  ///< seconds between the boxes of `cycle`

    float period = 0;  ///< seconds; 0 while nothing is known
    std::vector<Bounds> cycle;
};

/// Watches one deadly part (a collider, or a spray of flames) from the outside, as a player would:
/// it remembers the box that the part filled in each frame of the last seconds, finds from that
/// alone the rhythm in which the part repeats, and tells where it will be. Times are seconds of
/// game time, places are world units.
class TrapWatch {
public:
    /// `known` is shared by every copy of the same part of the same kind of trap.
    TrapWatch(Object& watched, Rhythm& known);

    Ref<Object> part;

    /// Adds what the part fills at `now`, later than every time seen so far; an empty box while
    /// it is not there.
    void See(double now, const Bounds& box);

    /// Moves all that is remembered `dz` units along z, as the world has just moved.
    void Shift(float dz);

    /// The boxes the part may fill at `when`. Until its rhythm is known, it is that of another copy
    /// that what has been seen matches, at its own pace and timing (at every pace and timing that
    /// matches, while more than one does: a bed seen only dark may light up at any moment of its
    /// cycle); failing that, a part that has
    /// just turned back is taken to retrace its way; failing that, all the ground it has covered,
    /// a wary guess that blocks more than the part will, and, if it flies straight, its way on.
    /// Adds them to `boxes`: one, or one for each likeness.
    void At(double when, std::vector<Bounds>& boxes) const;

    /// All the ground the part has covered in memory, and will cover if it is another's like.
    Bounds Swept() const;

private:
    struct Sample {
        double time;
        Bounds box;
        Bounds local;  ///< the same in the trap's own axes
    };
    /// Where another copy's rhythm puts this one: its period, and its phase at `at`.
    struct Borrowed {
        float period = 0;
        float phase = 0;  ///< 0..1 of the cycle
        double at = 0;
    };

    void Remember();
    void FindLikeness();
    float LikenessMismatch(float period, float phase) const;
    void KnownAt(double when, std::vector<Bounds>& boxes) const;
    Bounds LocalAt(double when) const;
    /// Units a second, when the part has lately moved in a straight line at a steady speed.
    std::optional<Vec3> SteadyVelocity() const;
    void FindPeriod();
    void FindTurn();
    float Mismatch(float period, float step, float enough) const;
    float TurnMismatch(double turn, float step) const;
    Bounds Interpolated(double when) const;

    Ref<Object> _trap;
    Rhythm* _known;                   ///< never null
    std::vector<Borrowed> _borrowed;  ///< every likeness that matches, a few of them at most
    std::deque<Sample> _samples;      ///< oldest first
    Bounds _swept;
    float _period = 0;       ///< seconds after which the part repeats; 0 while unknown
    double _turn = -1;       ///< the last moment about which the way back mirrors the way there
    bool _still = true;      ///< every box seen is the same
    double _nextSearch = 0;  ///< when to look for the rhythm again
};

}  // namespace klomb
