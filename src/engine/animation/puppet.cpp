/*
 * Blends the playing states of the layers into one pose each time it is shown, and writes that to
 * the object's fields. Every pose runs parallel to `_fields`, so an index means the same field
 * throughout. Later layers are laid over earlier ones, and the pose last written is kept to tell
 * which axes have been let go.
 */
#include "engine/animation/puppet.h"

namespace klomb {

Puppet::Puppet(const StateMachine& machine, Object& owner) : _machine(machine) {
    for (const KeyedField& field : machine.targets.fields) _fields.emplace_back(field, owner);
    for (const Call& call : machine.targets.calls) _calls.emplace_back().Add(owner, call);
}

void Puppet::Show(std::span<const LayerPlayer> layers) {
    if (_rest.empty()) {
        for (const BoundField& field : _fields) _rest.push_back({field.Get()});
        _base = _written = _rest;
    }
    const bool holds = _machine->unkeyed == StateMachine::Unkeyed::Hold;
    if (holds) ReadBase(layers.front());

    _pose = _base;
    AddLayer(layers.front(), 1, holds);
    for (const LayerPlayer& layer : layers.subspan(1)) {
        if (layer.weight > 0) AddLayer(layer, std::min(layer.weight, 1.0f), false);
    }
    Write(holds);
}

void Puppet::ReadBase(const LayerPlayer& baseLayer) {
    // A new state fades in from wherever things stand, unless a fade from there is under way.
    const std::vector<Playback>& playing = baseLayer.Playing();
    if (playing.back().shown) return;
    const bool fading = playing.front().shown && playing.front().Weight() < 1;
    for (size_t i = 0; i < _fields.size(); ++i) {
        // During a fade, a field written last time holds a blend and not a starting value; reading
        // it back would feed the fade into itself.
        if (!fading || _written[i].keyed == Vec4(0)) _base[i].numbers = _fields[i].Get();
    }
}

void Puppet::AddLayer(const LayerPlayer& layer, float weight, bool holds) {
    const std::vector<Playback>& playing = layer.Playing();
    if (playing.size() == 1 && playing.front().Weight() == 1 && weight == 1) {
        return Apply(playing.front(), _pose);
    }
    _mixed = _pose;
    for (const Playback& playback : playing) {
        _sample = _pose;
        Apply(playback, _sample);
        // With `Rest`, an axis that this state does not key is drawn back to what lies beneath;
        // with `Hold`, it stays as the earlier states left it.
        Blend(_mixed, _sample, playback.Weight(), holds);
    }
    Blend(_pose, _mixed, weight, true);
}

void Puppet::Apply(const Playback& playback, Pose& pose) const {
    const Clip& clip = playback.state->clip;
    const float time = clip.TrackTime(playback.time);
    for (const Clip::Track& track : clip.tracks) {
        Value& value = pose[track.field];
        Vec4 numbers = track.curve.Sample(time, clip.length);
        // A relative track adds to what is keyed already, or else to rest: 2 over a rest of 5
        // gives 7, but over a keyed 10 it gives 12.
        if (track.relative)
            numbers += glm::mix(_rest[track.field].numbers, value.numbers, value.keyed);
        value = {glm::mix(value.numbers, numbers, track.axes), glm::max(value.keyed, track.axes)};
    }
}

void Puppet::Blend(Pose& pose, const Pose& toward, float weight, bool onlyKeyed) const {
    for (size_t i = 0; i < pose.size(); ++i) {
        const KeyedField& field = _fields[i].Keyed();
        // A stepped field takes no values in between, so it switches about half way: 0.4 counts as
        // 0 and 0.6 as 1.
        const float share = field.IsStepped() ? std::round(weight) : weight;
        Vec4 goal = toward[i].numbers;
        // From 350 to 10 the goal becomes 370, so half way is 360 and not 180. At full share the
        // goal's own numbers are kept.
        if (field.kind == KeyedField::Kind::Rotation && share < 1) {
            // The short way round: after a somersault nothing unwinds.
            goal -= 360.0f * glm::round((goal - pose[i].numbers) / 360.0f);
        }
        const Vec4 axes = onlyKeyed ? toward[i].keyed : Vec4(1);
        pose[i] = {glm::mix(pose[i].numbers, goal, axes * share),
                   glm::max(pose[i].keyed, toward[i].keyed)};
    }
}

void Puppet::Write(bool holds) {
    for (size_t i = 0; i < _fields.size(); ++i) {
        // An axis that has just been let go is written once more, to put it back to rest.
        const Vec4 axes = holds ? _pose[i].keyed : glm::max(_pose[i].keyed, _written[i].keyed);
        if (axes != Vec4(0)) _fields[i].Set(_pose[i].numbers, axes);
    }
    std::swap(_written, _pose);
}

}  // namespace klomb
