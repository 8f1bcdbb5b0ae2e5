#pragma once

#include <set>

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class AudioLibrary;
class AudioSource;
class BackgroundMusic;
class CharacterInstance;
struct Sound;

/// Answers the sound requests of the event bus, runs the loops and sets the mixer. While the runner
/// lives, its object rides on it.
class AudioPlayer final : public Component {
public:
    float masterVolume = 1;              ///< of every pooled effect
    float roundAudioFadeOutRate = 0.5f;  ///< decibels a frame
    std::vector<Ref<AudioSource>> soundEffectSources;

    static void Describe(Schema<AudioPlayer>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void OnEnable() override;
    void Start() override;

    /// A name that is not known plays nothing.
    void PlaySoundEffect(std::string_view name);
    /// Both take 0..100.
    void MusicVolumeChanged(float percent);
    void SEVolumeChanged(float percent);
    /// Whose voice and footsteps are heard.
    void SetPlayerSkin(const CharacterInstance& skin);

private:
    void PlaySound(Asset<Sound> clip, float pitch);
    void PlaySoundEffectRaw(Asset<Sound> clip);
    void PlaySoundEffectPitch(std::string_view name, float pitch);
    void PlaySoundFromCollection(std::string_view name, bool varyPitch);
    void PlayFootstepSound(std::string_view kind);
    /// Nullptr for a name that is no sound effect.
    const Asset<Sound>* EffectClip(std::string_view name) const;
    Ref<AudioSource> TallySource(std::string_view name) const;

    void OnTallyBegin(std::string_view name);
    void OnTallyEnd(std::string_view name);
    void DuckBackgroundMusic(bool ducked);
    void OnPlayerSet(Object& player);
    void OnPlayerKilled();
    void OnRoundEnded();
    void OnRoundReset();
    /// The slurp of the pickup is enough.
    void PlayCoffeeCollectSound(int) {}
    void OnSprintBegin();
    void OnSprintEnd();
    void OnApplyCharacterEffector(CharacterEffector effector);
    void OnApplyHatEffect(SpecialEffect effect);
    void OnAdBegin();
    void OnAdEnd();
    void UseOwnFootsteps();
    void SetRoundLevel(float decibels);
    Sequence FadeRoundAudio();

    Ref<AudioLibrary> _library;
    Ref<BackgroundMusic> _backgroundMusic;
    Ref<AudioSource> _musicSource;
    Ref<AudioSource> _footstepSource;
    Ref<AudioSource> _coffeeLoop;
    Ref<AudioSource> _fireLoop;
    Ref<AudioSource> _scoreLoop;
    Ref<AudioSource> _gemsLoop;
    Ref<AudioSource> _drumrollLoop;

    Ref<const CharacterInstance> _skin;
    std::vector<Asset<Sound>> _footstepSound;
    float _musicVolume = 1;  ///< 0..1
    float _seVolume = 1;     ///< 0..1
    SpecialEffect _hatEffect = SpecialEffect::None;
    std::set<std::string, std::less<>> _unknownEffects;  ///< the names already warned of
};

}  // namespace klomb
