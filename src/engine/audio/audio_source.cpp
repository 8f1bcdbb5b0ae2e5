/*
 * Turns the state of a sound source into requests to the speakers. `Play` only marks the clip as
 * current; the next `Advance` works out its tone, takes, adjusts or gives up a voice, and then
 * moves the source's own clock on. That clock decides `IsPlaying`, while the device decides when a
 * voice is done, so the two may end a little apart.
 */
#include "engine/audio/audio_source.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speakers.h"

namespace klomb {
namespace {

// Also the floor for the clock in `Advance`, so a pitch of zero or below still brings a sound to
// its end.
constexpr float kLowestPitch = 0.05f;
/// The share of its range within which a spatial sound is at full volume.
constexpr float kNearShare = 0.2f;
constexpr float kPanPerUnit = 0.07f;
constexpr float kWidestPan = 0.5f;
/// Seconds. Decoding a longer sound would hold up the frame.
constexpr float kLongSound = 5;

Speakers::Tone ToneOf(const AudioSource& source, Audio& audio) {
    Speakers::Tone tone{.gain = Clamp01(source.volume) * audio.Gain(source.group),
                        .pitch = std::max(source.pitch, kLowestPitch),
                        .loop = source.loop};
    if (const std::optional<Vec3> listener = audio.ListenerPosition(); listener && source.spatial) {
        const Vec3 offset = source.Owner().Position() - *listener;
        // Full up to the near share, then falling in a line to 0 at the range. With a range of 32
        // and a distance of 19.2 the share is 0.6 and the nearness 0.5, which squared leaves a
        // quarter of the gain.
        const float nearness =
            Clamp01(Map(glm::length(offset) / source.range, kNearShare, 1, 1, 0));
        tone.gain *= nearness * nearness;
        // Four units to the right pan by 0.28; beyond about 7.1 units the pan stays at 0.5.
        tone.pan = std::clamp(offset.x * kPanPerUnit, -kWidestPan, kWidestPan);
    }
    return tone;
}

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("pitch", &AudioSource::pitch);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
    schema.Field("spatial", &AudioSource::spatial);
    schema.Field("range", &AudioSource::range);
    schema.Field("group", &AudioSource::group);
    schema.Method("Play", &AudioSource::Play);
    schema.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Validate(const Json& where, const Reader& reader) const {
    const Mixer& mixer = Mixer::Of(reader.content);
    if (!group.empty() && !mixer.Find(group)) {
        where.Fail(fmt::format("the mixer has no group \"{}\"", group));
    }
    // `ToneOf` divides by the range.
    if (range <= 0) where.Fail("range must be above 0");
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (!IsEnabled() || !Owner().IsActive()) return;
    _playing = clip;
    _position = 0;
    // Grants a single attempt at a voice, which `Voice` uses up in the next frames.
    _awaitsVoice = true;
}

void AudioSource::PlayClip(Asset<Sound> sound) {
    clip = sound;
    Play();
}

void AudioSource::Stop() {
    _playing = {};
    ReleaseVoice();
}

void AudioSource::Advance(Audio& audio, float seconds) {
    // A voice may outlast the clock and still needs its tone adjusted and its release. Since
    // `Stop` clears both, a voice implies a clip, so `_playing` can be used below.
    if (!_voice && !IsPlaying()) return;
    if (Speakers* speakers = audio.GetSpeakers()) Voice(audio, *speakers);
    _position += seconds * std::max(pitch, kLowestPitch);
    // Keeps the clock within one round: 2.5 seconds into a sound of 2 become 0.5.
    if (loop) _position = std::fmod(_position, _playing->duration);
}

// Only what can be heard takes a voice. A loop gets one whenever it comes into earshot; a single
// sound has one chance, when it begins, and then plays out by the device's own clock.
void AudioSource::Voice(Audio& audio, Speakers& speakers) {
    const Speakers::Tone tone = ToneOf(*this, audio);
    // A sound that is not spatial keeps its voice even at zero gain, so muted music runs on
    // instead of starting over.
    const bool outOfEarshot = tone.gain == 0 && spatial;
    if (_voice) {
        speakers.Adjust(*_voice, tone);
        if (outOfEarshot || !speakers.IsSounding(*_voice)) ReleaseVoice();
    } else if (outOfEarshot) {
        _awaitsVoice = false;
    } else if ((loop || _awaitsVoice) &&
               speakers.Prepare(_playing->file, _playing->duration > kLongSound)) {
        _voice = speakers.Start(_playing->file, tone);
        _awaitsVoice = false;
    }
}

void AudioSource::ReleaseVoice() {
    // Counts on the speakers that gave the voice still being connected, as its number belongs to
    // them.
    if (_voice) Service<Audio>().GetSpeakers()->Release(*_voice);
    _voice.reset();
}

}  // namespace klomb
