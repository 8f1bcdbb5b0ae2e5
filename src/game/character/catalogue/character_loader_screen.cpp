// The selection screen's side of the loader: the carousel's reports, the badge, the lock panels
// and the variant toggles.

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/character/selection/character_model_rotator.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/model/character_bundle_instance.h"

namespace klomb {
namespace {

using Self = CharacterLoader;

void Show(const Ref<Object>& object, bool shown) {
    object->SetActive(shown);
}

// The sound is named in an event, so this screen needs no reference to the audio player.
void PlaySound(std::string_view name) {
    Events::AUDIO_PLAY_SOUNDEFFECT.FireEvent(name);
}

}  // namespace

void CharacterLoader::DescribeScreen(Schema<CharacterLoader>& schema) {
    schema.Required("charLockedPanelGems", &Self::charLockedPanelGems);
    schema.Required("charLockedPanelMB", &Self::charLockedPanelMB);
    schema.Required("charLockedPanelMission", &Self::charLockedPanelMission);
    schema.Required("missionUnlockNameText", &Self::missionUnlockNameText);
    schema.Required("rankMeter", &Self::rankMeter);
    schema.Required("rankMeterProgress", &Self::rankMeterProgress);
    schema.Required("characterRankText", &Self::characterRankText);
    schema.Required("characterRankNumText", &Self::characterRankNumText);
    schema.Required("characterRankCumulativeText", &Self::characterRankCumulativeText);
    schema.Required("characterRankIcon", &Self::characterRankIcon);
    schema.Required("characterRankProgressSlider", &Self::characterRankProgressSlider);
    schema.Required("rankSliderFill", &Self::rankSliderFill);
    schema.Required("selectButton", &Self::selectButton);
    // Optional: LoadMBButtonPressed tests it before the click.
    schema.Field("mysteryBoxSectionButton", &Self::mysteryBoxSectionButton);
    schema.Required("switchingPanel", &Self::switchingPanel);
    schema.Required("hatIncludedPanel", &Self::hatIncludedPanel);
    schema.Required("hatIncludedNameText", &Self::hatIncludedNameText);
    schema.Required("hatIncludedIcon", &Self::hatIncludedIcon);
    schema.Required("circleCommUnlocked", &Self::circleCommUnlocked);
    schema.Required("circleCommLocked", &Self::circleCommLocked);
    schema.Required("circleRareUnlocked", &Self::circleRareUnlocked);
    schema.Required("circleRareLocked", &Self::circleRareLocked);
    schema.Required("circleLegendaryUnlocked", &Self::circleLegendaryUnlocked);
    schema.Required("circleLegendaryLocked", &Self::circleLegendaryLocked);
    schema.Required("characterRarityIcon", &Self::characterRarityIcon);
    schema.Required("rarityText", &Self::rarityText);
    schema.Required("characterAbilityIcon", &Self::characterAbilityIcon);
    schema.Required("abilityText", &Self::abilityText);
    // The two lists are optional because the badge only loops over them; an empty list simply
    // fills nothing.
    schema.Field("characterNameTexts", &Self::characterNameTexts);
    schema.Field("characterGemCostTexts", &Self::characterGemCostTexts);
    schema.Required("characterSelectButtonIcon", &Self::characterSelectButtonIcon);
    schema.Required("normalVariantSkinIcon", &Self::normalVariantSkinIcon);
    schema.Required("silverVariantSkinIcon", &Self::silverVariantSkinIcon);
    schema.Required("goldVariantSkinIcon", &Self::goldVariantSkinIcon);
    schema.Required("silverLockObj", &Self::silverLockObj);
    schema.Required("goldLockObj", &Self::goldLockObj);
    schema.Required("normalVariantSelectedRing", &Self::normalVariantSelectedRing);
    schema.Required("silverVariantSelectedRing", &Self::silverVariantSelectedRing);
    schema.Required("goldVariantSelectedRing", &Self::goldVariantSelectedRing);
    schema.Method("EnterSkinSelect", &Self::EnterSkinSelect);
    schema.Method("ExitSkinChange", &Self::ExitSkinChange);
    schema.Method("CharacterConfirmed", &Self::CharacterConfirmed);
    schema.Method("LoadMBButtonPressed", &Self::LoadMBButtonPressed);
}

void CharacterLoader::EnterSkinSelect() {
    // Read before the turntable receives the runner at the end of this method, so
    // GetModelDefaultRotation gives the angles it had on entry. A runner must have been spawned by
    // now.
    _cachedCharRotation = _currentPlayer->LocalEulerAngles();
    Icons().SortCharacterIcons();
    _lighting->CharacterSelectLightingUnlocked();
    Show(switchingPanel, false);
    // A bundle's panel is left up by a screen that was closed over it.
    Show(bundlePanelParent, false);
    // Read again from the store, because a ping clears the flag and the screen may have been left
    // before the carousel settled.
    _currentSkinIsUnlocked = Store().GetSkinIsUnlocked(*_currentSkin);
    Show(hatButton, _currentSkinIsUnlocked);
    LoadCharacterSelectUI(*_currentSkin);
    Icons().SetSelectedCharacterIcon(*_currentSkin);
    _modelRotator->OnPlayerSet(*_currentPlayer);
}

void CharacterLoader::ExitSkinChange() {
    _lighting->MainLighting();
    // Asks the store and not the flag: while the carousel moves the flag is false even for an
    // unlocked character, which needs no replacement.
    if (!Store().GetSkinIsUnlocked(*_currentSkin)) {
        CharacterInstance& playable = GetPlayableSkin();
        // Set before the spawn, because SaveSelectedSkin stores the playable name only while this
        // is true.
        _currentSkinIsUnlocked = true;
        SpawnCharacterSkinModel(playable);
        LoadCharacterSelectUI(playable);
        // Comes after the spawn, since it works on the new runner's switcher.
        SwitchVariant(Store().GetSkinEquippedVariant(playable));
    }
    PlaySound("skinSelect");
    _modelRotator->SetIsSnapping(true);
}

void CharacterLoader::CharacterConfirmed() {
    // Covers both a locked character and a carousel still on its way, as a ping clears the flag.
    // The request is then dropped without a sound.
    if (!_currentSkinIsUnlocked) return;
    SaveCurrentEquippedHat();
    selectButton->Click();
    PlaySound("skinSelectUnlocked");
}

// A ping only refreshes the badge. The runner on stage stays until OnCharIconSelected replaces it.
void CharacterLoader::OnCharIconPinged(Rect& rect) {
    if (IsBundleIcon(rect)) return OnBundleIconPinged(rect);
    Show(bundlePanelParent, false);
    const Ref<CharacterInstance> skin = IconSkin(rect);
    if (!skin) return;
    PlaySound(Store().GetSkinIsUnlocked(*skin) ? "skinRollover" : "skinRolloverLocked");
    // Nothing is confirmed while the carousel moves, unless it carries a character just unlocked.
    if (!std::exchange(_didJustUnlockSkin, false)) _currentSkinIsUnlocked = false;
    // A ping of the current character does not take the panel down; that is left to the selection
    // handlers.
    if (skin != _currentSkin) Show(switchingPanel, true);
    LoadCharacterSelectUI(*skin);
}

// The order matters: the flag comes before the spawn, which stores the playable name by it, and
// before the lighting, which follows it. The variant waits until the new runner's switcher is in
// place.
void CharacterLoader::OnCharIconSelected(Rect& rect) {
    PlaySound("skinSwipe");  // the carousel settles on its next card
    if (IsBundleIcon(rect)) return OnBundleIconSelected(rect);
    Show(bundlePanelParent, false);
    const Ref<CharacterInstance> skin = IconSkin(rect);
    // An icon without a character has already been warned about in IconSkin. The runner and the
    // badge then stay as they were.
    if (!skin) return;
    _currentSkinIsUnlocked = Store().GetSkinIsUnlocked(*skin);
    SpawnCharacterSkinModel(*skin);
    LoadCharacterSelectUI(*skin);
    SetSkinLighting();
    SwitchVariant(Store().GetSkinEquippedVariant(*skin));
    Show(switchingPanel, false);
}

// A click changes neither the runner nor the badge; it closes a bundle's panel and plays the sound
// for the icon's character.
void CharacterLoader::OnCharIconClicked(Rect& rect) {
    if (IsBundleIcon(rect)) return OnBundleIconClicked(rect);
    Show(bundlePanelParent, false);
    const Ref<CharacterInstance> skin = IconSkin(rect);
    if (!skin) return;
    PlaySound(Store().GetSkinIsUnlocked(*skin) ? "skinRollover" : "skinRolloverLocked");
}

void CharacterLoader::OnCharIconConfirmed(Rect& rect) {
    if (IsBundleIcon(rect)) return OnBundleIconConfirmed(rect);
    Show(bundlePanelParent, false);
    // The icon only serves to rule out a bundle. What gets confirmed is the current character, not
    // one looked up from the icon.
    CharacterConfirmed();
}

// Pings, clicks and selections of a bundle all end here. `_currentSkin` and the runner are left
// alone, so the last character stays current behind the bundle's panel.
void CharacterLoader::OnBundleIconSelected(Rect& rect) {
    _lighting->CharacterSelectLightingUnlocked();
    Show(hatButton, false);
    Show(switchingPanel, false);  // the carousel is at rest, on the bundle
    // An unknown bundle is warned about in the lookup, and whichever bundle panel was up stays as
    // it is.
    if (const auto bundle = GetBundleFromRefName(rect.Owner().name)) LoadBundleInfo(*bundle);
}

void CharacterLoader::LoadBundleInfo(const CharacterBundleInstance& bundle) {
    Show(bundlePanelParent, true);
    for (const auto& panel : bundlePanelParent->Children()) {
        // Each child is switched, not just the matching one, so the previous bundle's panel goes
        // down. With no match, all the children are hidden while the parent stays up.
        panel->SetActive(panel->name == bundle.selectPanelName);
    }
}

// Puts the playable character back as ExitSkinChange does, but without testing the current one, as
// this button belongs to a character that is still locked.
void CharacterLoader::LoadMBButtonPressed() {
    CharacterInstance& playable = GetPlayableSkin();
    _currentSkinIsUnlocked = true;
    SpawnCharacterSkinModel(playable);
    LoadCharacterSelectUI(playable);
    SwitchVariant(Store().GetSkinEquippedVariant(playable));
    // Leaves the selection screen before the mystery box section is opened, so the two clicks must
    // keep this order.
    selectButton->Click();
    if (mysteryBoxSectionButton) mysteryBoxSectionButton->Click();
    Icons().SortCharacterIcons();
}

// Goes by the flag and not the store, so the caller has to bring `_currentSkinIsUnlocked` up to
// date first.
void CharacterLoader::SetSkinLighting() {
    if (_currentSkinIsUnlocked) {
        _lighting->CharacterSelectLightingUnlocked();
    } else {
        _lighting->CharacterSelectLightingLocked();
    }
}

void CharacterLoader::SetCanRotate(bool canRotate) {
    _modelRotator->SetCanRotate(canRotate);
}

// The icon object's own name is the character's reference name. Renaming the object breaks the
// link and gives a warning and null.
Ref<CharacterInstance> CharacterLoader::IconSkin(const Rect& rect) const {
    return GetSkinFromRefName(rect.Owner().name);
}

bool CharacterLoader::IsBundleIcon(const Rect& rect) const {
    return Icons().GetIsBundleIcon(rect);
}

}  // namespace klomb
