/*
 * Turns the sound requests of the event bus into clips on audio sources. A name is first resolved
 * to a clip, either from the library or from the current skin, and `PlaySound` then gives the clip
 * to a source of the shared pool. Footsteps, tallies, coffee and fire have sources of their own,
 * which `Start` looks up by name and the handlers then rely on. The skin and the hat effect are
 * shared state: both decide which footsteps and which effects are heard. The round's sounds as a
 * group are faded and restored through one mixer level.
 */
#include "game/core/audio_player.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/core/audio_library.h"
#include "game/core/background_music.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/model/character_instance.h"

namespace klomb {
namespace {

// The mixer's parameters and their levels, in decibels.
constexpr std::string_view kRoundLevel = "roundAudioVol";
constexpr std::string_view kEffectsLevel = "seVol";
// Both the end of the fade after a round and the level held while an ad runs.
constexpr float kFadedOut = -77;
constexpr float kQuietestEffects = -36;
constexpr float kSilence = -80;

// The lowest and highest pitch for each kind of step, as x and y; a pitch between them is drawn
// for every step, so that steps do not sound alike.
constexpr std::pair<std::string_view, Vec2> kFootstepPitches[]{
    {"run", {0.8f, 1.2f}},
    {"walk", {0.6f, 0.8f}},
    {"sprint", {1.3f, 1.5f}},
};

}  // namespace

void AudioPlayer::Describe(Schema<AudioPlayer>& schema) {
    schema.Field("masterVolume", &AudioPlayer::masterVolume);
    schema.Field("roundAudioFadeOutRate", &AudioPlayer::roundAudioFadeOutRate);
    schema.Field("soundEffectSources", &AudioPlayer::soundEffectSources);
    schema.Method("PlaySoundEffect", &AudioPlayer::PlaySoundEffect);
}

// `PlaySound` falls back on the first source when all are busy, which an empty pool could not
// offer.
void AudioPlayer::Validate(const Json& where, const Reader&) const {
    if (soundEffectSources.empty()) where.Fail("soundEffectSources needs at least one source");
}

void AudioPlayer::OnEnable() {
    Listen(Events::AUDIO_PLAY_SOUNDEFFECT, this, &AudioPlayer::PlaySoundEffect);
    Listen(Events::AUDIO_PLAY_SOUNDEFFECT_RAW, this, &AudioPlayer::PlaySoundEffectRaw);
    Listen(Events::AUDIO_PLAY_FROM_COLLECTION, this, &AudioPlayer::PlaySoundFromCollection);
    Listen(Events::AUDIO_PLAY_FOOTSOUND, this, &AudioPlayer::PlayFootstepSound);
    Listen(Events::AUDIO_TALLY_BEGIN, this, &AudioPlayer::OnTallyBegin);
    Listen(Events::AUDIO_TALLY_END, this, &AudioPlayer::OnTallyEnd);
    Listen(Events::AUDIO_DUCK_MUSIC, this, &AudioPlayer::DuckBackgroundMusic);
    Listen(Events::AUDIO_PLAY_SOUNDEFFECT_PITCH, this, &AudioPlayer::PlaySoundEffectPitch);
    Listen(Events::PLAYER_SET, this, &AudioPlayer::OnPlayerSet);
    Listen(Events::PLAYER_KILLED, this, &AudioPlayer::OnPlayerKilled);
    Listen(Events::ROUND_ENDED, this, &AudioPlayer::OnRoundEnded);
    Listen(Events::ROUND_RESET, this, &AudioPlayer::OnRoundReset);
    Listen(Events::AUDIO_PLAY_COFFEE, this, &AudioPlayer::PlayCoffeeCollectSound);
    Listen(Events::SPRINT_BEGIN, this, &AudioPlayer::OnSprintBegin);
    Listen(Events::SPRINT_END, this, &AudioPlayer::OnSprintEnd);
    Listen(Events::APPLY_CHARACTER_EFFECTOR, this, &AudioPlayer::OnApplyCharacterEffector);
    Listen(Events::APPLY_HAT_EFFECT, this, &AudioPlayer::OnApplyHatEffect);
    Listen(Events::AD_BEGIN, this, &AudioPlayer::OnAdBegin);
    Listen(Events::AD_END, this, &AudioPlayer::OnAdEnd);
}

// The music's two components sit on one object, hence the same name twice. The stored volumes are
// applied last, because both setters need references found above them.
void AudioPlayer::Start() {
    const Scene& scene = GetScene();
    _library = scene.Find<AudioLibrary>(objects::kAudioLibrary);
    _backgroundMusic = scene.Find<BackgroundMusic>(objects::kMusicAudioSource);
    _musicSource = scene.Find<AudioSource>(objects::kMusicAudioSource);
    _footstepSource = scene.Find<AudioSource>("FootstepSource");
    _coffeeLoop = scene.Find<AudioSource>("CoffeeSustainSource");
    _fireLoop = scene.Find<AudioSource>("FireSustainSource");
    _scoreLoop = scene.Find<AudioSource>("LoopTallySource");
    _gemsLoop = scene.Find<AudioSource>("GemsTallySource");
    _drumrollLoop = scene.Find<AudioSource>("DrumrollSource");
    MusicVolumeChanged(Store().GetMusicVolume());
    SEVolumeChanged(Store().GetSEVolume());
}

void AudioPlayer::PlaySoundEffect(std::string_view name) {
    if (_hatEffect == SpecialEffect::FartSounds &&
        std::ranges::count(_library->dunceOverwrites, name) > 0) {
        // The replaced sound is not heard as well: this branch takes the place of the lookup
        // below.
        PlaySoundFromCollection("dunce", true);
    } else if (const Asset<Sound>* clip = EffectClip(name)) {
        // The clip may still be empty. `PlaySound` then does nothing, and no warning is given,
        // because the name itself is known.
        PlaySound(*clip, 1);
    } else if (_unknownEffects.emplace(name).second) {
        // Said once, so that a misspelt name is found and a button pressed often is not a flood.
        LogWarning(fmt::format("There is no sound effect called \"{}\"", name));
    }
}

// Sets the source at once and hands the same share to `BackgroundMusic`, which works out its
// lowered volume from it. For 80 the source gets 0.8, and with a `fadeOutVolume` of 0.4 ducking
// later gives 0.32.
void AudioPlayer::MusicVolumeChanged(float percent) {
    _musicVolume = percent / 100;
    _musicSource->volume = _musicVolume;
    _backgroundMusic->SetMusicVolumeTarget(_musicVolume);
}

void AudioPlayer::SEVolumeChanged(float percent) {
    _seVolume = percent / 100;
    // Zero needs its own case, since the interpolation would stop at -36 decibels. Above zero the
    // scale is linear in decibels: 50 gives -18 and 100 gives 0.
    const float decibels = _seVolume == 0 ? kSilence : Lerp(kQuietestEffects, 0.0f, _seVolume);
    Service<Audio>().SetDecibels(kEffectsLevel, decibels);
}

void AudioPlayer::SetPlayerSkin(const CharacterInstance& skin) {
    _skin = skin;
    UseOwnFootsteps();
}

// Takes the first source that is not playing, or the front one when all are busy. Pitch and volume
// are set on every call, because a pooled source still has the values of its previous sound.
void AudioPlayer::PlaySound(Asset<Sound> clip, float pitch) {
    if (!clip) return;
    const auto idle =
        std::ranges::find_if(soundEffectSources, [](auto& source) { return !source->IsPlaying(); });
    AudioSource& source = idle == soundEffectSources.end() ? *soundEffectSources.front() : **idle;
    source.pitch = pitch;
    source.volume = masterVolume;
    source.PlayClip(clip);
}

void AudioPlayer::PlaySoundEffectRaw(Asset<Sound> clip) {
    PlaySound(clip, 1);
}

// Answers to a single name; any other is ignored without a warning.
void AudioPlayer::PlaySoundEffectPitch(std::string_view name, float pitch) {
    if (name == "giftTapInc") PlaySound(_library->tapGiftIncrement, pitch);
}

void AudioPlayer::PlaySoundFromCollection(std::string_view name, bool varyPitch) {
    const AudioLibrary::Clips* clips = _library->Collection(name);
    // `Pick` needs at least one clip to choose from.
    if (!clips || clips->empty()) return;
    const Asset<Sound> clip = Rng().Pick(*clips);
    PlaySound(clip, varyPitch ? Rng().Range(0.8f, 1.2f) : 1);
}

void AudioPlayer::PlayFootstepSound(std::string_view kind) {
    // Any other kind repeats the last step.
    for (const auto& [name, pitches] : kFootstepPitches) {
        if (name != kind) continue;
        // Leaves the method rather than the loop, so that a known kind without clips does not
        // reach `Play` below and repeat the last step.
        if (_footstepSound.empty()) return;
        _footstepSource->pitch = Rng().Range(pitches.x, pitches.y);
        _footstepSource->clip = Rng().Pick(_footstepSound);
    }
    _footstepSource->Play();
}

// Resolves the two names that depend on the character, and leaves the rest to the library. Without
// a skin these two give a pointer to an empty clip, not nullptr, so the caller stays silent and
// does not report them as unknown. The empty clip is static because its address is returned.
const Asset<Sound>* AudioPlayer::EffectClip(std::string_view name) const {
    static const Asset<Sound> kNone;
    if (name == "skinSelect") return _skin ? &_skin->skinSelectSound : &kNone;
    if (name == "skinDeath") return _skin ? &_skin->deathSound : &kNone;
    return _library->Effect(name);
}

// Nullptr for any other name, which the callers test for, so an unknown tally is ignored.
Ref<AudioSource> AudioPlayer::TallySource(std::string_view name) const {
    if (name == "scoreTally") return _scoreLoop;
    if (name == "gemsTally") return _gemsLoop;
    if (name == "drumroll") return _drumrollLoop;
    return nullptr;
}

void AudioPlayer::OnTallyBegin(std::string_view name) {
    if (const Ref<AudioSource> loop = TallySource(name)) loop->Play();
}

void AudioPlayer::OnTallyEnd(std::string_view name) {
    if (const Ref<AudioSource> loop = TallySource(name)) loop->Stop();
}

void AudioPlayer::DuckBackgroundMusic(bool ducked) {
    _backgroundMusic->DuckMusic(ducked);
}

void AudioPlayer::OnPlayerSet(Object& player) {
    Owner().SetParent(&player);
    // The position is relative to the parent, so it is cleared after the object is attached.
    Owner().SetLocalPosition(kZero);
}

void AudioPlayer::OnPlayerKilled() {
    Owner().SetParent(nullptr);
    // A runner can die in mid-sprint or on fire, so both loops are stopped here without waiting
    // for the events that normally end them.
    _coffeeLoop->Stop();
    _fireLoop->Stop();
    UseOwnFootsteps();
    // Putting the skin's footsteps back leaves `_hatEffect` as it was, so the hat still counts
    // here.
    if (_hatEffect == SpecialEffect::TurkeySounds) PlaySoundEffect("chickenDeath");
}

void AudioPlayer::OnRoundEnded() {
    _fireLoop->Stop();
    StartSequence("FadeRoundAudio", FadeRoundAudio());
}

void AudioPlayer::OnRoundReset() {
    _fireLoop->Stop();
    // The fade has to stop first, or its next frame would pull the level down again.
    StopSequence("FadeRoundAudio");
    SetRoundLevel(0);
}

void AudioPlayer::OnSprintBegin() {
    _coffeeLoop->Play();
}

void AudioPlayer::OnSprintEnd() {
    _coffeeLoop->Stop();
}

// Any effector other than fire puts the fire loop out.
void AudioPlayer::OnApplyCharacterEffector(CharacterEffector effector) {
    if (effector == CharacterEffector::Fire) {
        _fireLoop->Play();
    } else {
        _fireLoop->Stop();
    }
}

// The effect is remembered for later effects and for the death sound. Only two values touch the
// footsteps: the turkey swaps them and None restores them, while others leave them as they are.
void AudioPlayer::OnApplyHatEffect(SpecialEffect effect) {
    _hatEffect = effect;
    if (effect == SpecialEffect::TurkeySounds) {
        _footstepSound = _library->chickenSounds;
    } else if (effect == SpecialEffect::None) {
        UseOwnFootsteps();
    }
}

void AudioPlayer::OnAdBegin() {
    SetRoundLevel(kFadedOut);
}

void AudioPlayer::OnAdEnd() {
    SetRoundLevel(0);
}

void AudioPlayer::UseOwnFootsteps() {
    // Without a skin the current footsteps stay.
    if (_skin) _footstepSound = _skin->footstepSounds;
}

void AudioPlayer::SetRoundLevel(float decibels) {
    Service<Audio>().SetDecibels(kRoundLevel, decibels);
}

// Starts from the level the mixer has now, so a level already at or below -77 is left alone. The
// step is per frame, not per second: from 0 at 0.5 a frame it takes 154 frames. The rate must be
// above zero for the loop to end.
Sequence AudioPlayer::FadeRoundAudio() {
    for (float level = Service<Audio>().Decibels(kRoundLevel); level > kFadedOut;) {
        level -= roundAudioFadeOutRate;
        SetRoundLevel(level);
        co_await NextFrame();
    }
}

}  // namespace klomb
