// The selection screen's badge of the character in the middle of the carousel: name, rarity,
// ability, rank, price, lock panel and variant toggles.

#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/character/selection/character_select_icon.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/round/rank_controller.h"
#include "game/model/ref_name.h"

namespace klomb {
namespace {

// The object must be set, as there is no test here. The badge calls it only for members bound as
// Required.
void Show(const Ref<Object>& object, bool shown) {
    object->SetActive(shown);
}

}  // namespace

// The rank and the variant toggles are filled for a locked character too, so that the badge never
// shows the figures of the character before.
void CharacterLoader::LoadCharacterSelectUI(CharacterInstance& character) {
    const float score = Store().GetScoreSkinCumulative(character);
    const int rank = _rankController->GetCurrentRankNumFromScore(score);
    // Stored before SetUnlockStatus, which reads the score to choose between the two rank meters.
    _currentSkinCumuScore = score;
    _currentSkinRank = rank;
    SetIncludedHatPanel(character);
    const bool unlocked = SetUnlockStatus(character);

    characterRankText->text = _rankController->GetRankName(rank);
    characterRankIcon->sprite = _rankController->GetRankIcon(rank);
    // The slider spans the current rank only: if this rank starts at 100 and the next at 250, a
    // score of 175 stands halfway. The limits are set before the value, so that it is placed in
    // this character's range and not the previous one's.
    characterRankProgressSlider->minValue = _rankController->GetRankRequiredPoints(rank);
    // Also asked at the highest rank, so the rank controller has to answer for one rank beyond it.
    characterRankProgressSlider->maxValue = _rankController->GetRankRequiredPoints(rank + 1);
    characterRankProgressSlider->SetValue(score);
    rankSliderFill->color = _rankController->GetRankColor(rank);
    characterRankNumText->text = std::to_string(rank);
    // Exactly zero is written short, as "0 M"; other totals get two decimals, so 1234.5 becomes
    // "1234.50 M".
    characterRankCumulativeText->text = score == 0 ? "0 M" : FormatFixed(score, 2) + " M";
    SetVariantsToggleUnlockStatus(character, score);
    // Takes the variant stored for this character, not `_currentVariant`: during a ping the runner
    // on stage may still be another character.
    SetVariantToggleState(Store().GetSkinEquippedVariant(character));

    Show(selectButton->Owner(), unlocked);
    if (unlocked) {
        // Must come after SetIncludedHatPanel, which shows the panel without asking whether the
        // character is unlocked.
        Show(hatIncludedPanel, false);  // only a character still to be won shows its hat
    } else {
        missionUnlockNameText->text = character.unlockMissionName;
        // Only hidden here. It is shown again by the spawn of an unlocked character or on entering
        // the screen.
        Show(hatButton, false);
    }
    for (const Ref<Text>& name : characterNameTexts) name->text = character.displayName;
    const std::string price = std::to_string(Gems().GetCharacterGemsCost(character));
    for (const Ref<Text>& cost : characterGemCostTexts) cost->text = price;
    SetRarity(character, unlocked);
    SetAbility(character);
}

// The default hat is looked up by name in the hat loader. No default hat, a name the loader does
// not find and the "no hat" entry all end the same way, with the panel hidden and its text and
// icon left alone.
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
    // All five are hidden first, so that at most one is up afterwards, whatever the previous
    // character showed.
    for (const Ref<Object>& panel : {charLockedPanelGems, charLockedPanelMB, charLockedPanelMission,
                                     rankMeter, rankMeterProgress}) {
        Show(panel, false);
    }
    if (Store().GetSkinIsUnlocked(character)) {
        // The meter with progress needs a score other than zero; an unlocked character that has
        // not run yet gets the plain one.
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
    // The lock goes at the required rank itself: with a level of 5, rank 4 is still covered and
    // rank 5 is not.
    Show(silverLockObj, rank < Tuning().levelForSilverVariant);
    Show(goldLockObj, rank < Tuning().levelForGoldVariant);
}

// At most one ring is lit, and a number outside the three variants puts out all of them.
void CharacterLoader::SetVariantToggleState(int v) {
    Show(normalVariantSelectedRing, v == CharacterInstance::kNormalVariant);
    Show(silverVariantSelectedRing, v == CharacterInstance::kSilverVariant);
    Show(goldVariantSelectedRing, v == CharacterInstance::kGoldVariant);
}

// Any number other than gold or silver gives the normal portrait.
void CharacterLoader::SetSkinIconToVariant(int ind, const CharacterInstance& skin) {
    const Asset<Sprite> sprite = ind == CharacterInstance::kGoldVariant     ? skin.skinIconGold
                                 : ind == CharacterInstance::kSilverVariant ? skin.skinIconSilver
                                                                            : skin.skinIcon;
    characterSelectButtonIcon->sprite = sprite;
    // A character may have no icon in the carousel; then only the select button's picture changes.
    if (const auto icon = Icons().GetCharacterIconFromInstance(skin)) {
        icon->SetCharacterIcon(sprite, ind);
    }
}

void CharacterLoader::SetRarity(const CharacterInstance& character, bool unlocked) {
    // By rarity, as unlocked and as locked.
    const Ref<Object> circles[3][2] = {{circleCommUnlocked, circleCommLocked},
                                       {circleRareUnlocked, circleRareLocked},
                                       {circleLegendaryUnlocked, circleLegendaryLocked}};
    // Clears the previous character's mark before the early return below, so a rarity without a
    // mark shows no circle.
    for (const auto& pair : circles) {
        for (const Ref<Object>& circle : pair) Show(circle, false);
    }
    // The number is also the row in `circles`, so the enum must keep the order common, rare,
    // legendary from 0, and RarityMark may give a mark for 0 to 2 only.
    const int rarity = static_cast<int>(character.rarity);
    const auto mark = Tuning().RarityMark(rarity);
    if (!mark) return;
    std::tie(characterRarityIcon->sprite, rarityText->text) = *mark;
    // A locked rare character takes row 1, column 1, which is `circleRareLocked`.
    Show(circles[rarity][unlocked ? 0 : 1], true);
}

void CharacterLoader::SetAbility(const CharacterInstance& character) {
    abilityText->text = GetAbilityString(character);
    if (const Asset<Sprite> icon = Tuning().AbilitySprite(character.ability)) {
        characterAbilityIcon->sprite = icon;
    }
}

// The views point at string literals, so they stay valid after the call. An ability outside the
// four cases gives the text "NULL", not an empty view.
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

}  // namespace klomb
