#pragma once

#include "engine/scene/call.h"

namespace klomb {

/// Moves an object at an even speed along a smooth path through waypoints.
class PathAnimator final : public Component {
public:
    struct Waypoint {
        Vec3 position = kZero;  ///< in the space of the path's own object
        Calls calls;            ///< made on arrival

        static void Describe(Schema<Waypoint>& schema);
    };

    Ref<Object> target;
    std::vector<Waypoint> waypoints;
    bool loop = true;  ///< the path is closed; an open one is walked once
    bool faceForward = true;
    bool playing = true;
    float speed = 2;         ///< units per second
    float velocityBias = 0;  ///< added to the speed
    float position = 0;      ///< the share of the path's length that lies behind, 0..1

    static void Describe(Schema<PathAnimator>& schema);

    void Play() { playing = true; }
    void Pause() { playing = false; }
    /// The `position` of a waypoint; an index beyond the ends means the nearest one.
    float WaypointPosition(int index) const;
    /// Puts the target where `position` says.
    void UpdateTarget();

    void Validate(const Json& where, const Reader&) const override;
    void Update() override;

private:
    size_t LegCount() const { return waypoints.size() - (loop ? 0 : 1); }
    /// `progress` counts waypoints: 1.5 is midway from the second to the third.
    Vec3 PointAt(float progress) const;
    const std::vector<float>& Distances() const;
    void Travel(float share);

    mutable std::vector<float> _distances;  ///< from the start to each sample; measured once
};

}  // namespace klomb
