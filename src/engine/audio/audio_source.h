#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace klomb {

class Audio;
class Speakers;

/// Where spatial sounds are heard from. Its left and right are the world's, however it turns.
class AudioListener final : public Component {};

/// Plays one sound at a time, until that ends or the source is disabled. Slow motion does not
/// slow it.
class AudioSource final : public Component {
public:
    Asset<Sound> clip;  ///< what the next `Play` plays
    float volume = 1;   ///< 0..1
    float pitch = 1;    ///< also its speed
    bool loop = false;
    bool playOnEnable = false;
    bool spatial = true;  ///< fades with distance from the listener, and comes from one side
    float range = 32;     ///< the distance at which a spatial sound has faded to nothing
    std::string group;    ///< of the mixer; empty for its default

    static void Describe(Schema<AudioSource>& schema);
    void Validate(const Json& where, const Reader& reader) const override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the beginning. Without a clip, or on an inactive object, it only stops.
    void Play();
    /// Makes `sound` the clip and plays it.
    void PlayClip(Asset<Sound> sound);
    void Stop();
    /// Follows from the frames that have run, so it is the same with and without speakers.
    bool IsPlaying() const { return _playing && (loop || _position < _playing->duration); }

    /// `Audio` calls this once a frame.
    void Advance(Audio& audio, float seconds);

private:
    void Voice(Audio& audio, Speakers& speakers);
    void ReleaseVoice();

    Asset<Sound> _playing;
    float _position = 0;  ///< seconds of the sound played so far
    bool _awaitsVoice = false;
    std::optional<unsigned> _voice;
};

}  // namespace klomb
