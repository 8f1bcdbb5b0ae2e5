#pragma once

#include <span>

#include "engine/animation/layer_player.h"

namespace klomb {

/// The fields and methods that a machine's clips reach on one object, and the blending of poses.
class Puppet {
public:
    Puppet() = default;
    /// Throws `DataError` if a track or an event names something that the object lacks.
    Puppet(const StateMachine& machine, Object& owner);

    /// Blends the layers and writes the result. The first call takes the rest pose.
    void Show(std::span<const LayerPlayer> layers);
    void RunCall(size_t index) const { _calls[index].Run(); }

private:
    struct Value {
        Vec4 numbers{0};
        Vec4 keyed{0};  ///< 1 for each axis that a track has set
    };
    using Pose = std::vector<Value>;

    void ReadBase(const LayerPlayer& baseLayer);
    void AddLayer(const LayerPlayer& layer, float weight, bool holds);
    void Apply(const Playback& playback, Pose& pose) const;
    void Blend(Pose& pose, const Pose& toward, float weight, bool onlyKeyed) const;
    void Write(bool holds);

    Asset<StateMachine> _machine;
    std::vector<BoundField> _fields;
    std::vector<Calls> _calls;

    Pose _rest;
    Pose _base;  ///< what lies beneath the layers: the rest pose, or the values being held
    Pose _written;
    // Working space, kept to spare the allocations.
    Pose _pose;
    Pose _mixed;
    Pose _sample;
};

}  // namespace klomb
