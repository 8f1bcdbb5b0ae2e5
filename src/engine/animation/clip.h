#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/keyed_field.h"
#include "engine/scene/call.h"

namespace klomb {

/// Everything that the clips of one machine move and call. Clips hold indices into it.
struct ClipTargets {
    std::vector<KeyedField> fields;
    std::vector<Call> calls;
};

/// The tracks and events of one state. Times are in seconds.
struct Clip {
    struct Track {
        size_t field;
        Vec4 axes;      ///< 1 for each axis that it keys, else 0
        bool relative;  ///< it adds to the pose beneath it
        Curve curve;
    };
    struct Event {
        float time;
        size_t call;
    };

    std::vector<Track> tracks;
    std::vector<Event> events;  ///< in order of time
    float length = 0;
    bool loop = false;
    bool backwards = false;  ///< of the tracks only

    void ReadTracks(const Json& json, Ease ease, ClipTargets& targets, Content& content);
    void ReadEvents(const Json& json, ClipTargets& targets);
    /// Where no length is given, takes that of the last key or event.
    void SettleLength(const Json& where);

    /// Where the tracks stand after playing for so long.
    float TrackTime(double played) const;
    /// How long it must play to reach the event of that number, which counts on through loops.
    double EventTime(size_t number) const;
};

}  // namespace klomb
