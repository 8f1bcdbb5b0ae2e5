/*
 * Each update runs in a fixed order: the speakers first retire faded voices, then the listener's
 * position is read afresh, and only then do the sources advance, because they use both results.
 * Gains come from the mixer's groups and from a table of decibels that holds just the parameters
 * somebody has set.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speakers.h"

namespace klomb {
namespace {

constexpr float kSilentDecibels = -80;

}  // namespace

Audio::Audio(Scene& scene) : _scene(scene) {
    scene.Provide(*this);
}

Audio::~Audio() = default;

void Audio::Connect(std::unique_ptr<Speakers> speakers) {
    _speakers = std::move(speakers);
}

void Audio::SetPaused(bool paused) {
    if (_speakers) _speakers->SetPaused(paused);
}

float Audio::Decibels(std::string_view parameter) const {
    const auto found = _decibels.find(parameter);
    return found == _decibels.end() ? 0 : found->second;
}

void Audio::SetDecibels(std::string_view parameter, float decibels) {
    _decibels[std::string(parameter)] = decibels;
}

float Audio::Gain(std::string_view group) {
    if (!_mixer) _mixer = &Mixer::Of(_scene.GetContent());
    float decibels = 0;
    const Mixer::Group* level = _mixer->Find(group.empty() ? _mixer->defaultGroup : group);
    // Decibels add up where factors would multiply: -6 dB on a group and -14 dB on its parent make
    // -20 dB, a factor of 0.1. The walk ends because `Find` gives null for an empty parent name.
    for (; level; level = _mixer->Find(level->parent)) decibels += Decibels(level->parameter);
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

void Audio::Update() {
    const float seconds = _scene.Time().realDelta;
    if (_speakers) _speakers->Advance(seconds);

    // Cleared first, so that a listener that has gone leaves no old position behind. With several,
    // the last one visited counts.
    _listener.reset();
    _scene.ForEach<AudioListener>([&](auto& listener) { _listener = listener.Owner().Position(); });
    _scene.ForEach<AudioSource>([&](AudioSource& source) { source.Advance(*this, seconds); });
}

}  // namespace klomb
