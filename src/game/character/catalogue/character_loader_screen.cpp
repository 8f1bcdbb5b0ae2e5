// The selection screen's side of the loader: the carousel's reports, the badge, the lock panels
// and the variant toggles.

#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/character/selection/character_model_rotator.h"
#include "game/character/selection/character_select_icon.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/round/rank_controller.h"
#include "game/model/character_bundle_instance.h"
#include "game/model/ref_name.h"

namespace klomb {
namespace {

using Self = CharacterLoader;

void Show(const Ref<Object>& object, bool shown) {
    object->SetActive(shown);
}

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
    _cachedCharRotation = _currentPlayer->LocalEulerAngles();
    Icons().SortCharacterIcons();
    _lighting->CharacterSelectLightingUnlocked();
    Show(switchingPanel, false);
    // A bundle's panel is left up by a screen that was closed over it.
    Show(bundlePanelParent, false);
    _currentSkinIsUnlocked = Store().GetSkinIsUnlocked(*_currentSkin);
    Show(hatButton, _currentSkinIsUnlocked);
    LoadCharacterSelectUI(*_currentSkin);
    Icons().SetSelectedCharacterIcon(*_currentSkin);
    _modelRotator->OnPlayerSet(*_currentPlayer);
}

void CharacterLoader::ExitSkinChange() {
    _lighting->MainLighting();
    if (!Store().GetSkinIsUnlocked(*_currentSkin)) {
        CharacterInstance& playable = GetPlayableSkin();
        _currentSkinIsUnlocked = true;
        SpawnCharacterSkinModel(playable);
        LoadCharacterSelectUI(playable);
        SwitchVariant(Store().GetSkinEquippedVariant(playable));
    }
    PlaySound("skinSelect");
    _modelRotator->SetIsSnapping(true);
}

void CharacterLoader::CharacterConfirmed() {
    if (!_currentSkinIsUnlocked) return;
    SaveCurrentEquippedHat();
    selectButton->Click();
    PlaySound("skinSelectUnlocked");
}

void CharacterLoader::OnCharIconPinged(Rect& rect) {
    if (IsBundleIcon(rect)) return OnBundleIconPinged(rect);
    Show(bundlePanelParent, false);
    const Ref<CharacterInstance> skin = IconSkin(rect);
    if (!skin) return;
    PlaySound(Store().GetSkinIsUnlocked(*skin) ? "skinRollover" : "skinRolloverLocked");
    // Nothing is confirmed while the carousel moves, unless it carries a character just unlocked.
    if (!std::exchange(_didJustUnlockSkin, false)) _currentSkinIsUnlocked = false;
    if (skin != _currentSkin) Show(switchingPanel, true);
    LoadCharacterSelectUI(*skin);
}

void CharacterLoader::OnCharIconSelected(Rect& rect) {
    if (IsBundleIcon(rect)) return OnBundleIconSelected(rect);
    Show(bundlePanelParent, false);
    const Ref<CharacterInstance> skin = IconSkin(rect);
    if (!skin) return;
    _currentSkinIsUnlocked = Store().GetSkinIsUnlocked(*skin);
    SpawnCharacterSkinModel(*skin);
    LoadCharacterSelectUI(*skin);
    SetSkinLighting();
    SwitchVariant(Store().GetSkinEquippedVariant(*skin));
    Show(switchingPanel, false);
}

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
    CharacterConfirmed();
}

void CharacterLoader::OnBundleIconSelected(Rect& rect) {
    _lighting->CharacterSelectLightingUnlocked();
    Show(hatButton, false);
    if (const auto bundle = GetBundleFromRefName(rect.Owner().name)) LoadBundleInfo(*bundle);
}

void CharacterLoader::LoadBundleInfo(const CharacterBundleInstance& bundle) {
    Show(bundlePanelParent, true);
    for (const auto& panel : bundlePanelParent->Children()) {
        panel->SetActive(panel->name == bundle.selectPanelName);
    }
}

void CharacterLoader::LoadMBButtonPressed() {
    CharacterInstance& playable = GetPlayableSkin();
    _currentSkinIsUnlocked = true;
    SpawnCharacterSkinModel(playable);
    LoadCharacterSelectUI(playable);
    SwitchVariant(Store().GetSkinEquippedVariant(playable));
    selectButton->Click();
    if (mysteryBoxSectionButton) mysteryBoxSectionButton->Click();
    Icons().SortCharacterIcons();
}

// The rank and the variant toggles are filled for a locked character too, so that the badge never
// shows the figures of the character before.
void CharacterLoader::LoadCharacterSelectUI(CharacterInstance& character) {
    const float score = Store().GetScoreSkinCumulative(character);
    const int rank = _rankController->GetCurrentRankNumFromScore(score);
    _currentSkinCumuScore = score;
    _currentSkinRank = rank;
    SetIncludedHatPanel(character);
    const bool unlocked = SetUnlockStatus(character);

    characterRankText->text = _rankController->GetRankName(rank);
    characterRankIcon->sprite = _rankController->GetRankIcon(rank);
    characterRankProgressSlider->minValue = _rankController->GetRankRequiredPoints(rank);
    characterRankProgressSlider->maxValue = _rankController->GetRankRequiredPoints(rank + 1);
    characterRankProgressSlider->SetValue(score);
    rankSliderFill->color = _rankController->GetRankColor(rank);
    characterRankNumText->text = std::to_string(rank);
    characterRankCumulativeText->text = score == 0 ? "0 M" : FormatFixed(score, 2) + " M";
    SetVariantsToggleUnlockStatus(character, score);
    SetVariantToggleState(Store().GetSkinEquippedVariant(character));

    Show(selectButton->Owner(), unlocked);
    if (unlocked) {
        Show(hatIncludedPanel, false);  // only a character still to be won shows its hat
    } else {
        missionUnlockNameText->text = character.unlockMissionName;
        Show(hatButton, false);
    }
    for (const Ref<Text>& name : characterNameTexts) name->text = character.displayName;
    const std::string price = std::to_string(Gems().GetCharacterGemsCost(character));
    for (const Ref<Text>& cost : characterGemCostTexts) cost->text = price;
    SetRarity(character, unlocked);
    SetAbility(character);
}

void CharacterLoader::SetIncludedHatPanel(const CharacterInstance& character) {
    const Ref<HatInstance> hat =
        character.defaultHat ? Hats().GetHatFromRefName(character.defaultHat->refName) : nullptr;
    const bool included = hat && hat->refName != kNoHatRefName;
    Show(hatIncludedPanel, included);
    if (!included) return;
    hatIncludedNameText->text = hat->displayName;
    hatIncludedIcon->sprite = hat->hatIcon;
}

bool CharacterLoader::SetUnlockStatus(const CharacterInstance& character) {
    for (const Ref<Object>& panel : {charLockedPanelGems, charLockedPanelMB, charLockedPanelMission,
                                     rankMeter, rankMeterProgress}) {
        Show(panel, false);
    }
    if (Store().GetSkinIsUnlocked(character)) {
        Show(_currentSkinCumuScore != 0 ? rankMeterProgress : rankMeter, true);
        return true;
    }
    using enum CharacterInstance::UnlockOptions;
    if (character.unlockOptions == Any) Show(charLockedPanelGems, true);
    if (character.unlockOptions == MysteryBoxOnly) Show(charLockedPanelMB, true);
    if (character.unlockOptions == MissionOnly) Show(charLockedPanelMission, true);
    return false;
}

void CharacterLoader::SetVariantsToggleUnlockStatus(const CharacterInstance& skin,
                                                    float cumuScore) {
    normalVariantSkinIcon->sprite = skin.skinIcon;
    silverVariantSkinIcon->sprite = skin.skinIconSilver;
    goldVariantSkinIcon->sprite = skin.skinIconGold;
    const int rank = _rankController->GetCurrentRankNumFromScore(cumuScore);
    Show(silverLockObj, rank < Tuning().levelForSilverVariant);
    Show(goldLockObj, rank < Tuning().levelForGoldVariant);
}

void CharacterLoader::SetVariantToggleState(int v) {
    Show(normalVariantSelectedRing, v == CharacterInstance::kNormalVariant);
    Show(silverVariantSelectedRing, v == CharacterInstance::kSilverVariant);
    Show(goldVariantSelectedRing, v == CharacterInstance::kGoldVariant);
}

void CharacterLoader::SetSkinIconToVariant(int ind, const CharacterInstance& skin) {
    const Asset<Sprite> sprite = ind == CharacterInstance::kGoldVariant     ? skin.skinIconGold
                                 : ind == CharacterInstance::kSilverVariant ? skin.skinIconSilver
                                                                            : skin.skinIcon;
    characterSelectButtonIcon->sprite = sprite;
    if (const auto icon = Icons().GetCharacterIconFromInstance(skin)) {
        icon->SetCharacterIcon(sprite, ind);
    }
}

void CharacterLoader::SetRarity(const CharacterInstance& character, bool unlocked) {
    for (const Ref<Object>& circle :
         {circleCommUnlocked, circleCommLocked, circleRareUnlocked, circleRareLocked,
          circleLegendaryUnlocked, circleLegendaryLocked}) {
        Show(circle, false);
    }
    // Each rarity's symbol is named after the rarity below it.
    using enum CharacterInstance::SkinRarity;
    const auto mark = [&](Asset<Sprite> symbol, std::string_view label, const Ref<Object>& open,
                          const Ref<Object>& shut) {
        characterRarityIcon->sprite = symbol;
        rarityText->text = label;
        Show(unlocked ? open : shut, true);
    };
    if (character.rarity == Legendary) {
        mark(Tuning().rareRaritySymbol, "LEGENDARY", circleLegendaryUnlocked,
             circleLegendaryLocked);
    } else if (character.rarity == Rare) {
        mark(Tuning().uncommonRaritySymbol, "RARE", circleRareUnlocked, circleRareLocked);
    } else if (character.rarity == Common) {
        mark(Tuning().commonRaritySymbol, "COMMON", circleCommUnlocked, circleCommLocked);
    }
}

void CharacterLoader::SetAbility(const CharacterInstance& character) {
    abilityText->text = GetAbilityString(character);
    if (const Asset<Sprite> icon = Tuning().AbilitySprite(character.ability)) {
        characterAbilityIcon->sprite = icon;
    }
}

std::string_view CharacterLoader::GetAbilityString(const CharacterInstance& skin) {
    switch (skin.ability) {
        using enum CharacterInstance::CharacterPower;
        case Walk: return "SUPER  SNEAK";
        case Jump: return "SUPER  JUMP";
        case Rich: return "DOUBLE  DOWN";
        case Lunge: return "SUPER  ROLL";
    }
    return "NULL";
}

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

Ref<CharacterInstance> CharacterLoader::IconSkin(const Rect& rect) const {
    return GetSkinFromRefName(rect.Owner().name);
}

bool CharacterLoader::IsBundleIcon(const Rect& rect) const {
    return Icons().GetIsBundleIcon(rect);
}

}  // namespace klomb
