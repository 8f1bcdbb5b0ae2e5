/*
 * Sets the volume of the music source in proportion to a normal volume that is given from outside.
 * A round's end starts a gradual fade to the lowered share, and a reset cancels it and restores
 * the normal volume.
 */
#include "game/core/background_music.h"

#include "engine/audio/audio_source.h"
#include "game/core/events.h"

namespace klomb {

void BackgroundMusic::Describe(Schema<BackgroundMusic>& schema) {
    schema.Field("fadeOutSpeed", &BackgroundMusic::fadeOutSpeed);
    schema.Field("fadeOutVolume", &BackgroundMusic::fadeOutVolume);
}

void BackgroundMusic::OnCreate() {
    _musicSource = Owner().Get<AudioSource>();
}

void BackgroundMusic::OnEnable() {
    Listen(Events::ROUND_ENDED, this, &BackgroundMusic::OnRoundEnded);
    Listen(Events::ROUND_RESET, this, &BackgroundMusic::OnRoundReset);
}

void BackgroundMusic::Start() {
    _musicSource->Play();
}

// Works from the normal volume, not the current one, so repeated calls do not add up.
void BackgroundMusic::DuckMusic(bool ducked) {
    _musicSource->volume = _defaultVolume * (ducked ? fadeOutVolume : 1);
}

void BackgroundMusic::MuteMusic() {
    _musicSource->volume = 0;
}

void BackgroundMusic::OnRoundEnded() {
    StartSequence("FadeOut", FadeOut());
}

void BackgroundMusic::OnRoundReset() {
    // A fade left running would lower the restored volume again.
    StopSequence("FadeOut");
    DuckMusic(false);
}

Sequence BackgroundMusic::FadeOut() {
    while (_musicSource->volume > fadeOutVolume * _defaultVolume) {
        _musicSource->volume = std::max(_musicSource->volume - fadeOutSpeed, 0.0f);
        co_await NextFrame();
    }
    // Corrects the last step, which may overshoot the target.
    DuckMusic(true);
}

}  // namespace klomb
