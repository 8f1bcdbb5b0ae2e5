#pragma once

#include "engine/scene/component.h"

namespace klomb {

class AudioSource;

/// Plays the music from the source on its own object, and lowers it after a round or on request.
class BackgroundMusic final : public Component {
public:
    float fadeOutSpeed = 0.05f;  ///< volume a frame
    float fadeOutVolume = 0.4f;  ///< the lowered volume, as a share of the normal one

    static void Describe(Schema<BackgroundMusic>& schema);
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    /// The normal volume, 0..1.
    void SetMusicVolumeTarget(float volume) { _defaultVolume = volume; }
    void DuckMusic(bool ducked);
    void MuteMusic();
    void UnmuteMusic() { DuckMusic(false); }

private:
    void OnRoundEnded();
    void OnRoundReset();
    Sequence FadeOut();

    Ref<AudioSource> _musicSource;
    float _defaultVolume = 1;
};

}  // namespace klomb
