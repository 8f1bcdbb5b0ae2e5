#pragma once

#include "game/core/boot_controller.h"
#include "game/model/character_instance.h"

namespace klomb {

class AudioPlayer;
class CharacterBundleInstance;
class CharacterLibrary;
class CharacterFatalities;
class CharacterMotor;
class GemsController;
class HatLoader;
class VariantSwitcher;

/// Knows which characters are unlocked and which is current, and spawns that one as the runner:
/// at the end of boot and at every round reset.
class CharacterLoader final : public BootController {
public:
    using Skins = std::vector<Ref<CharacterInstance>>;

    Ref<Object> respawnPoint;  ///< only its position is read
    Ref<AudioPlayer> audioPlayer;
    Ref<Object> rewardPanel;  ///< shown before a character is asked for as a reward
    // Spending gems on a character: the confirmation, and the notice that there are too few.
    Ref<Object> confirmGemPurchasePanelYes;
    Ref<Object> confirmGemPurchasePanelNo;

    static void Describe(Schema<CharacterLoader>& schema);
    void Subscribe() override;

    // The store's boot steps, in this order.
    void SetSkins();
    void RelockSkins();
    void SetSkinsLockLists();

    CharacterInstance& GetCurrentSkin() const { return *_currentSkin; }
    CharacterInstance::CharacterPower GetCurrentAbility() const { return _currentSkin->ability; }
    Ref<Object> GetCurrentSkinGameObject() const { return _currentPlayer; }
    Ref<CharacterMotor> GetCurrentCharacterMotor() const { return _currentMotor; }
    /// The runner's local angles when it was spawned.
    Vec3 GetModelDefaultRotation() const { return _cachedCharRotation; }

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

    /// Asks the reward screen for the character, with its default hat if it has a real one.
    void UnlockCharacterCheck(const CharacterInstance& character);
    void UnlockCharacterCheck(std::string_view skinRefID);
    void SetCharacterUnlockedFromMB() { _didUnlockFromMysteryBox = true; }
    void ClearUnlockedFromMB() { _didUnlockFromMysteryBox = false; }
    /// The lock panel's button: the confirmation, or the notice of too few gems.
    void UnlockSkinGemsButtonPressed();
    /// The confirmation: pays for the staged character and unlocks it.
    void UnlockSkinGems();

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
    GemsController& Gems() const;

    Ref<CharacterLibrary> _characterLibrary;
    Skins _unlockedSkinList;
    Skins _lockedSkinList;
    Ref<CharacterInstance> _currentSkin;
    Ref<Object> _currentPlayer;
    Ref<CharacterMotor> _currentMotor;
    Ref<CharacterFatalities> _currentFatalities;
    Ref<VariantSwitcher> _currentVariantSwitcher;
    int _currentVariant = CharacterInstance::kNormalVariant;
    bool _currentSkinIsUnlocked = false;  ///< the character on stage may be confirmed
    bool _didUnlockFromMysteryBox = false;
    bool _isFirstBoot = false;
    Vec3 _cachedCharRotation = kZero;  ///< degrees
};

/// The scene's one loader.
CharacterLoader& Characters(const Scene& scene);

}  // namespace klomb
