#pragma once

#include "game/core/boot_controller.h"
#include "game/model/hat_instance.h"

namespace klomb {

class Animator;
class Button;
class CharacterInstance;
class CharacterLoader;
class GemsController;
class HatEffectUILoader;
class HatIconLoader;
class HatLibrary;
class Image;
class LightingController;
class Rect;
class Text;

/// Knows which hats are unlocked, puts the worn one on the runner, and runs the hat strip of the
/// selection screen: a tap on a hat wears it, or only tries it on while it is locked; a second tap
/// takes it off; a locked one can be bought with gems.
class HatLoader final : public BootController {
public:
    using Hats = std::vector<Ref<HatInstance>>;

    Ref<Animator> camAnimator;  ///< plays "CameraHatsIn" and "CameraHatsOut"

    // The strip
    Ref<Object> hatIconPanel;  ///< the whole strip
    Ref<Object> hatUIPanel;    ///< what it says of the chosen hat
    Ref<Text> mainHatNameText;
    Color titleTextYesHatColor;
    Color titleTextNoHatColor;
    std::vector<Ref<Text>> hatNameTexts;
    Ref<Object> rarityPanel;
    Ref<Text> hatRarityText;
    Ref<Image> hatRarityIcon;
    std::vector<Ref<Text>> hatGemsCostTexts;
    Ref<Object> effectPanel;
    Ref<Text> hatSpecialEffectTitleText;
    Ref<Text> hatSpecialEffectDescText;
    Ref<Object> confirmHatButton;
    // One lock panel for each way to get a locked hat.
    Ref<Object> unlockGemsPanel;
    Ref<Object> unlockMBPanel;
    Ref<Object> unlockMissionPanel;
    Ref<Object> unlockSkinPanel;
    Ref<Text> hatSkinUnlockedText;  ///< the character that comes with it
    // Spending gems on a hat: the confirmation, and the notice that there are too few.
    Ref<Object> confirmGemPurchasePanelYes;
    Ref<Object> confirmGemPurchasePanelNo;
    Ref<Object> rewardPanel;  ///< shown before a hat is asked for as a reward

    Ref<HatEffectUILoader> hatEffectUI;  ///< the run badge
    // Clicked in this order by the strip's shortcut to the mystery boxes.
    Ref<Button> selectHatButton;
    Ref<Button> selectSkinButton;
    Ref<Button> mysteryBoxButton;

    static void Describe(Schema<HatLoader>& schema);
    void Subscribe() override;

    // The boot steps, in this order.
    void SetHats(const CharacterInstance& skin, CharacterLoader& loader);
    void RelockHats();
    void SetHatsLockLists();

    /// None, silently, for a name that is no hat.
    Ref<HatInstance> GetHatFromRefName(std::string_view refName) const;
    HatInstance& GetHatFromIndex(int index) const;
    /// What the current character is stored as wearing.
    Ref<HatInstance> GetCurrentEquippedHat() const;
    Ref<Object> GetCurrentHatGameObject() const { return _currentHatObject; }
    HatInstance& GetRandomUnlockedHat() const { return *Rng().Pick(_unlockedHatList); }
    const Hats& GetAllUnlockedHats() const { return _unlockedHatList; }
    const Hats& GetAllLockedHats() const { return _lockedHatList; }
    int GetUnlockedHatCount() const { return std::ssize(_unlockedHatList); }
    bool IsLocked(const HatInstance& hat) const;

    /// Puts it on the runner, or bares the head. A locked hat is only tried on, never stored.
    void LoadHat(const Ref<HatInstance>& hat);

    /// Asks the reward screen for the hat.
    void UnlockHatCheck(const HatInstance& hat);
    void UnlockHatCheck(std::string_view hatRefName);
    /// The next unlock is a mystery box's prize, which is only added to the strip.
    void SetHatUnlockedFromMB() { _didUnlockFromMysteryBox = true; }
    void ClearUnlockedFromMB() { _didUnlockFromMysteryBox = false; }

    // The strip's buttons
    void HatSelectIn();
    /// Also puts the stored hat back in place of one that was only tried on.
    void HatSelectOut();
    void LoadMBButtonPressed();
    /// The buy button: the confirmation, or the notice of too few gems.
    void BuyHatGemsButtonPressed();
    /// The confirmation: pays for the hat on show and unlocks it.
    void UnlockHatGems();

    /// A tap on an icon: wears or tries on its hat, or takes it off at a second tap.
    void HatIconClicked(const Ref<Rect>& icon);
    void HatIconClicked(const HatInstance& hat);
    void SetHatUIData(const HatInstance& hat);

private:
    void Load();
    void OnHatUnlocked(HatInstance& hat);
    Object& SpawnHat(HatInstance& hat);
    void SaveSelectedHat(const HatInstance& hat);
    /// Puts the stored hat back if the one on show is only tried on.
    void RevertPreview();
    void SetRarity(const HatInstance& hat);
    void SetUnlock(const HatInstance& hat);
    HatInstance& GetNoHat() const { return *_hatList->at(0); }
    CharacterLoader& Skins() const { return *_charSelector; }
    GemsController& Gems() const { return *_gemsCont; }

    Ref<HatLibrary> _hatLibrary;
    const Hats* _hatList = nullptr;  ///< the library's own
    Ref<CharacterLoader> _charSelector;
    Ref<HatIconLoader> _iconLoader;
    Ref<LightingController> _lightCont;
    Ref<GemsController> _gemsCont;
    Hats _unlockedHatList;
    Hats _lockedHatList;
    Ref<HatInstance> _currentHat;  ///< worn or tried on; the no-hat entry for a bare head
    Ref<Object> _currentHatObject;
    Ref<Rect> _previousClickedIcon;
    bool _isLoadingMenu = false;  ///< the strip has just opened, and no icon has been tapped
    bool _didUnlockFromMysteryBox = false;
};

}  // namespace klomb
