#pragma once

#include "game/core/boot_controller.h"
#include "game/model/character_instance.h"

namespace klomb {

class AudioPlayer;
class CharacterBundleInstance;
class CharacterLibrary;
class CharacterMotor;
class HatLoader;

/// Knows which characters are unlocked and which is current, and spawns that one as the runner:
/// at the end of boot and at every round reset.
class CharacterLoader final : public BootController {
public:
    using Skins = std::vector<Ref<CharacterInstance>>;

    Ref<Object> respawnPoint;
    Ref<AudioPlayer> audioPlayer;

    static void Describe(Schema<CharacterLoader>& schema);
    void Subscribe() override;

    // The store's boot steps, in this order.
    void SetSkins();
    void RelockSkins();
    void SetSkinsLockLists();

    CharacterInstance& GetCurrentSkin() const { return *_currentSkin; }
    CharacterInstance::CharacterPower GetCurrentAbility() const { return _currentSkin->ability; }
    Ref<Object> GetCurrentSkinGameObject() const { return _currentPlayer; }
    Ref<CharacterMotor> GetCurrentCharacterMotor() const;

    /// These warn when the name matches nothing.
    Ref<CharacterInstance> GetSkinFromRefName(std::string_view refName) const;
    Ref<CharacterBundleInstance> GetBundleFromRefName(std::string_view refName) const;
    CharacterInstance& GetCharacterFromIndex(int index) const;
    /// The holder of the best run; empty before there is one.
    Ref<CharacterInstance> GetHighScoreSkin() const;
    CharacterInstance& GetRandomSkin() const;
    CharacterInstance& GetRandomUnlockedSkin() const { return *Rng().Pick(_unlockedSkinList); }
    const Skins& GetAllUnlockedSkins() const { return _unlockedSkinList; }
    const Skins& GetAllLockedSkins() const { return _lockedSkinList; }
    int GetUnlockedSkinCount() const { return std::ssize(_unlockedSkinList); }
    int GetUniqueCharactersPlayed() const;

    void ReloadSavedSkin();
    /// Replaces the runner, and makes that character the current one.
    void SpawnCharacterSkinModel(CharacterInstance& character);
    void SwitchVariant(int variant);
    void SetEquippedHat(const HatInstance& hat);
    /// Announces the worn hat's effect, and hands the hat to the rag-doll.
    void SaveCurrentEquippedHat();

private:
    void OnFirstBoot() { _isFirstBoot = true; }
    /// The character last confirmed, or else the first.
    CharacterInstance& GetPlayableSkin() const;
    void SaveSelectedSkin(Object& runner);
    HatLoader& Hats() const;

    Ref<CharacterLibrary> _characterLibrary;
    Skins _unlockedSkinList;
    Skins _lockedSkinList;
    Ref<CharacterInstance> _currentSkin;
    Ref<Object> _currentPlayer;
    int _currentVariant = CharacterInstance::kNormalVariant;
    bool _currentSkinIsUnlocked = false;  ///< the character on stage may be confirmed
    bool _isFirstBoot = false;
};

/// The scene's one loader.
CharacterLoader& Characters(const Scene& scene);

}  // namespace klomb
