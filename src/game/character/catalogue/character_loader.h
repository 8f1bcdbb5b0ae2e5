#pragma once

#include "game/core/boot_controller.h"
#include "game/model/character_instance.h"

namespace klomb {

class AudioPlayer;
class Button;
class CharacterBundleInstance;
class CharacterIconLoader;
class CharacterLibrary;
class CharacterFatalities;
class CharacterModelRotator;
class CharacterMotor;
class GemsController;
class HatLoader;
class Image;
class LightingController;
class RankController;
class Rect;
class Slider;
class Text;
class VariantSwitcher;

/// Knows which characters are unlocked and which is current, and spawns that one as the runner:
/// at the end of boot and at every round reset. It also runs the selection screen, on which the
/// centred character of the carousel stands on the turntable as the real runner.
class CharacterLoader final : public BootController {
public:
    using Skins = std::vector<Ref<CharacterInstance>>;
    using Bundles = std::vector<Ref<CharacterBundleInstance>>;

    Ref<Object> respawnPoint;  ///< only its position is read
    Ref<AudioPlayer> audioPlayer;
    Ref<Object> hatButton;          ///< opens the hat strip; only for an unlocked character
    Ref<Object> rewardPanel;        ///< shown before a character is asked for as a reward
    Ref<Object> bundlePanelParent;  ///< holds one panel per bundle, named by its `selectPanelName`
    // Spending gems on a character: the confirmation, and the notice that there are too few.
    Ref<Object> confirmGemPurchasePanelYes;
    Ref<Object> confirmGemPurchasePanelNo;
    Ref<CharacterModelRotator> _modelRotator;  ///< the turntable

    // The selection screen. The lock panels: one per `UnlockOptions`.
    Ref<Object> charLockedPanelGems;
    Ref<Object> charLockedPanelMB;
    Ref<Object> charLockedPanelMission;
    Ref<Text> missionUnlockNameText;
    // The rank, with no progress (nothing run yet) and with it.
    Ref<Object> rankMeter;
    Ref<Object> rankMeterProgress;
    Ref<Text> characterRankText;
    Ref<Text> characterRankNumText;
    Ref<Text> characterRankCumulativeText;
    Ref<Image> characterRankIcon;
    Ref<Slider> characterRankProgressSlider;
    Ref<Image> rankSliderFill;
    Ref<Button> selectButton;  ///< its click leaves the screen with the character confirmed
    Ref<Button> mysteryBoxSectionButton;
    Ref<Object> switchingPanel;  ///< up while the carousel is on its way to another character
    // The hat that comes with a locked character.
    Ref<Object> hatIncludedPanel;
    Ref<Text> hatIncludedNameText;
    Ref<Image> hatIncludedIcon;
    // The rarity marks, as unlocked and as locked.
    Ref<Object> circleCommUnlocked;
    Ref<Object> circleCommLocked;
    Ref<Object> circleRareUnlocked;
    Ref<Object> circleRareLocked;
    Ref<Object> circleLegendaryUnlocked;
    Ref<Object> circleLegendaryLocked;
    Ref<Image> characterRarityIcon;
    Ref<Text> rarityText;
    Ref<Image> characterAbilityIcon;
    Ref<Text> abilityText;
    std::vector<Ref<Text>> characterNameTexts;
    std::vector<Ref<Text>> characterGemCostTexts;
    Ref<Image> characterSelectButtonIcon;
    // The three variant toggles: portraits, lock marks over silver and gold, and the ring of the
    // chosen one.
    Ref<Image> normalVariantSkinIcon;
    Ref<Image> silverVariantSkinIcon;
    Ref<Image> goldVariantSkinIcon;
    Ref<Object> silverLockObj;
    Ref<Object> goldLockObj;
    Ref<Object> normalVariantSelectedRing;
    Ref<Object> silverVariantSelectedRing;
    Ref<Object> goldVariantSelectedRing;

    static void Describe(Schema<CharacterLoader>& schema);
    void Subscribe() override;
    void Update() override;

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

    /// Asks the reward screen for the whole bundle; its panel's button.
    void UnlockBundleCheck(std::string_view bundleRefName);

    void ReloadSavedSkin();
    /// Replaces the runner, and makes that character the current one.
    void SpawnCharacterSkinModel(CharacterInstance& character);
    void SwitchVariant(int variant);
    /// The variant toggles. They do not look at the rank: the screen covers a locked toggle.
    void SetVariant(int variantIndex);
    void NormalVariantToggled() { SetVariant(CharacterInstance::kNormalVariant); }
    void SilverVariantToggled() { SetVariant(CharacterInstance::kSilverVariant); }
    void GoldVariantToggled() { SetVariant(CharacterInstance::kGoldVariant); }
    void SetEquippedHat(const HatInstance& hat);
    /// Announces the worn hat's effect, and hands the hat to the rag-doll.
    void SaveCurrentEquippedHat();
    /// Gives the character a carousel icon if it has none, and puts the icons in order.
    void AddCharacterToList(CharacterInstance& character);
    void HideFlaggedBundles();
    void HideFlaggedCharacters();

    // The selection screen.
    void EnterSkinSelect();
    /// Turns the runner back; a locked character staged makes way for the playable one.
    void ExitSkinChange();
    /// Only an unlocked character is confirmed: it leaves the screen through `selectButton`.
    void CharacterConfirmed();
    /// The box shortcut of a character that only boxes give.
    void LoadMBButtonPressed();
    /// Fills the badge, lock panel and variant toggles for that character.
    void LoadCharacterSelectUI(CharacterInstance& character);
    void SetSkinIconToVariant(int ind, const CharacterInstance& skin);
    static std::string_view GetAbilityString(const CharacterInstance& skin);

private:
    static void DescribeScreen(Schema<CharacterLoader>& schema);
    void Load();
    void OnFirstBoot() { _isFirstBoot = true; }
    void OnCharacterUnlocked(CharacterInstance& character);
    void OnBundleUnlocked(CharacterBundleInstance& bundle);
    /// The character last confirmed, or else the first.
    CharacterInstance& GetPlayableSkin() const;
    void SaveSelectedSkin(Object& runner);
    /// The screen after an unlock that the player asked for there.
    void ShowJustUnlocked();
    void SetCanRotate(bool canRotate);

    // The carousel's reports; a bundle's icon goes to the bundle's handlers.
    void OnCharIconPinged(Rect& rect);
    void OnCharIconSelected(Rect& rect);
    void OnCharIconClicked(Rect& rect);
    void OnCharIconConfirmed(Rect& rect);
    void OnBundleIconSelected(Rect& rect);
    void OnBundleIconPinged(Rect& rect) { OnBundleIconSelected(rect); }
    void OnBundleIconClicked(Rect& rect) { OnBundleIconSelected(rect); }
    void OnBundleIconConfirmed(Rect&) {}
    void LoadBundleInfo(const CharacterBundleInstance& bundle);
    /// The character whose icon it is; warns if there is none.
    Ref<CharacterInstance> IconSkin(const Rect& rect) const;
    bool IsBundleIcon(const Rect& rect) const;

    void SetIncludedHatPanel(const CharacterInstance& character);
    bool SetUnlockStatus(const CharacterInstance& character);
    void SetVariantsToggleUnlockStatus(const CharacterInstance& skin, float cumuScore);
    void SetVariantToggleState(int v);
    void SetRarity(const CharacterInstance& character, bool unlocked);
    void SetAbility(const CharacterInstance& character);
    void SetSkinLighting();

    HatLoader& Hats() const;
    GemsController& Gems() const;
    CharacterIconLoader& Icons() const;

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
    bool _didJustUnlockSkin = false;      ///< the next ping of the carousel keeps that
    bool _didUnlockFromMysteryBox = false;
    bool _isFirstBoot = false;
    Vec3 _cachedCharRotation = kZero;  ///< degrees
    float _currentSkinCumuScore = 0;   ///< metres, of the character on the badge
    int _currentSkinRank = 1;
    Ref<RankController> _rankController;
    Ref<LightingController> _lighting;
};

/// The scene's one loader.
CharacterLoader& Characters(const Scene& scene);

}  // namespace klomb
