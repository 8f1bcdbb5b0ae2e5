/*
 * Turns a reward type and a data string into what the screen displays, and caches what is to be
 * granted. GiveReward clears the last reward, lets one Show method look up names and fill the
 * widgets, then triggers the matching clip. That clip later calls GoGiveReward, which hands out
 * whatever the caches hold, so nothing but an old bounty is paid here. An owned character or hat
 * leaves its cache empty and sets a gem bounty through MarkDuplicate.
 */
#include "game/frontend/rewards/reward_panel.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/frontend/menus/android_back_button.h"
#include "game/model/character_bundle_instance.h"
#include "game/model/hat_instance.h"

namespace klomb {

void RewardPanel::Describe(Schema<RewardPanel>& schema) {
    using Self = RewardPanel;
    schema.Required("gemsAmountText", &Self::gemsAmountText);
    schema.Required("boxesAmountText", &Self::boxesAmountText);
    schema.Required("skinNameText", &Self::skinNameText);
    schema.Required("hatBonusNameText", &Self::hatBonusNameText);
    schema.Required("hatNameText", &Self::hatNameText);
    schema.Required("duplicateGemsBonusText", &Self::duplicateGemsBonusText);
    schema.Required("skinIcon", &Self::skinIcon);
    schema.Required("hatBonusIcon", &Self::hatBonusIcon);
    schema.Required("hatIcon", &Self::hatIcon);
    schema.Required("hatBonusRarityRing", &Self::hatBonusRarityRing);
    schema.Required("bonusHatPanel", &Self::bonusHatPanel);
    schema.Required("bonusHatTextObj", &Self::bonusHatTextObj);
    schema.Required("holidayBundlePanel", &Self::holidayBundlePanel);
    schema.Required("commonCircleBG", &Self::commonCircleBG);
    schema.Required("rareCircleBG", &Self::rareCircleBG);
    schema.Required("legendaryCircleBG", &Self::legendaryCircleBG);
    schema.Required("newLabel", &Self::newLabel);
    schema.Required("alreadyOwnedPanel", &Self::alreadyOwnedPanel);
    schema.Field("hatCommonColor", &Self::hatCommonColor);
    schema.Field("hatRareColor", &Self::hatRareColor);
    schema.Field("hatLegendaryColor", &Self::hatLegendaryColor);
    // These names are how clips and buttons reach the methods, so renaming one here breaks its
    // caller without a compile error.
    schema.Method("GoGiveReward", &Self::GoGiveReward);
    schema.Method("SetNewLabel", &Self::SetNewLabel);
    schema.Method("CollectGemsBountyButtonPressed", &Self::CollectGemsBountyButtonPressed);
    schema.Method("RewardScreenExit", &Self::RewardScreenExit);
}

void RewardPanel::OnEnable() {
    _anim = Owner().Get<Animator>();
    // Both loaders sit on the same scene object, hence one key for two lookups.
    _characterLoader = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    _hatLoader = GetScene().Find<HatLoader>(objects::kCharacterLoader);
    _backButton = GetScene().Find<AndroidBackButton>(objects::kInputController);
    Listen(Events::GIVE_REWARD, this, &RewardPanel::GiveReward);
}

// Everything of the previous reward is reset before the new one is read, because the Show methods
// only switch parts on and fill caches, never the reverse.
void RewardPanel::GiveReward(RewardType type, const std::string& data) {
    // Must come before the Show methods: MarkDuplicate overwrites the bounty, and the older sum
    // would be lost.
    PayBounty();  // that the reward before left unpaid
    // A prompt still waiting out its delay would otherwise raise the already-owned panel over the
    // new reward.
    StopSequence("PromptDuplicate");
    for (const Ref<Object>& part :
         {commonCircleBG, rareCircleBG, legendaryCircleBG, bonusHatPanel, bonusHatTextObj,
          alreadyOwnedPanel, holidayBundlePanel, newLabel}) {
        part->SetActive(false);
    }
    // Empty caches are what make a grant do nothing, so a leftover here would be unlocked along
    // with the next reward.
    _rewardCharCache = nullptr;
    _rewardHatCache = nullptr;
    _bundleCache = nullptr;
    _isNew = false;

    // Stays empty unless a case succeeds, which is how a failed lookup is told apart below.
    std::string_view clip;
    switch (type) {
        case RewardType::Gems:
            ShowGems(data);
            clip = "RewardGems";
            break;
        case RewardType::MysteryBox:
            ShowBoxes(data);
            clip = "RewardGift";
            break;
        case RewardType::Skin:
            if (ShowCharacter(data, {})) clip = "RewardCharacter";
            break;
        case RewardType::SkinAndHat: {
            const std::vector<std::string> names = Split(data, '*');
            // Exactly two parts are accepted: "a*b" gives a character and its hat, while "a" or
            // "a*b*c" shows nothing.
            if (names.size() == 2 && ShowCharacter(names[0], names[1])) clip = "RewardCharacter";
            break;
        }
        case RewardType::Hat:
            if (ShowHat(data)) clip = "RewardHat";
            break;
        case RewardType::Bundle:
            if (ShowBundle(data)) clip = "RewardBundle";
            break;
    }
    if (clip.empty()) return;
    PlaySound("rewardZone");
    _backButton->SetMenuState("none");
    // Set before the trigger, since GoGiveReward returns at once while this is false.
    _awaitsGrant = true;
    _isShown = true;
    _anim->SetTrigger(clip);
}

void RewardPanel::ShowGems(const std::string& data) {
    const std::vector<std::string> parts = Split(data, ',');
    // "250,3" gives amount 250, source 3 and the text "+250"; a lone "250" gives source 0, and an
    // amount that does not parse counts as 0.
    _rewardGemsChacheAmnt = ParseInt(parts.at(0)).value_or(0);
    _rewardGemsChacheSource = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
    gemsAmountText->text = fmt::format("+{}", _rewardGemsChacheAmnt);
}

void RewardPanel::ShowBoxes(const std::string& data) {
    _mysteryBoxAmntCache = ParseInt(data).value_or(0);
    boxesAmountText->text = fmt::format("+{}", _mysteryBoxAmntCache);
}

// An absent hat name means no hat was asked for; a name that is given but unknown fails the whole
// reward.
bool RewardPanel::ShowCharacter(std::string_view refName,
                                std::optional<std::string_view> hatRefName) {
    const Ref<CharacterInstance> character = Characters().GetSkinFromRefName(refName);
    const Ref<HatInstance> hat = hatRefName ? Hats().GetHatFromRefName(*hatRefName) : nullptr;
    // Checked before any widget is touched, so a failure leaves no half-filled screen.
    if (!character || (hatRefName && !hat)) return false;

    skinNameText->text = character->displayName;
    skinIcon->sprite = character->skinIcon;
    ShowRarity(static_cast<int>(character->rarity));
    if (hat) {
        bonusHatPanel->SetActive(true);
        bonusHatTextObj->SetActive(true);
        hatBonusNameText->text = "+ " + hat->displayName;
        hatBonusIcon->sprite = hat->hatIcon;
        // The order of the array must follow the rarity numbers: 2 picks the legendary colour, and
        // 3 would throw.
        hatBonusRarityRing->color = std::array{hatCommonColor, hatRareColor, hatLegendaryColor}.at(
            static_cast<size_t>(hat->rarity));
    }
    // The hat of a character owned already is shown, not granted.
    if (Store().GetSkinIsUnlocked(*character)) {
        // The caches stay null on this path, so the clip's grant unlocks nothing and pays the
        // bounty of the character's rarity.
        MarkDuplicate(static_cast<int>(character->rarity));
    } else {
        _isNew = true;
        _rewardCharCache = character;
        _rewardHatCache = hat;
    }
    return true;
}

bool RewardPanel::ShowHat(std::string_view refName) {
    const Ref<HatInstance> hat = Hats().GetHatFromRefName(refName);
    if (!hat) return false;
    hatNameText->text = hat->displayName;
    hatIcon->sprite = hat->hatIcon;
    ShowRarity(static_cast<int>(hat->rarity));
    if (Store().GetHatIsUnlocked(*hat)) {
        MarkDuplicate(static_cast<int>(hat->rarity));
    } else {
        _isNew = true;
        // The character cache is still null from the reset, so the shared grant unlocks the hat
        // alone.
        _rewardHatCache = hat;
    }
    return true;
}

// Borrows the character's name and icon widgets. Ownership is not tested here, because GrantBundle
// skips each member already owned; a bundle therefore sets no bounty.
bool RewardPanel::ShowBundle(std::string_view refName) {
    const Ref<CharacterBundleInstance> bundle = Characters().GetBundleFromRefName(refName);
    if (!bundle) return false;
    holidayBundlePanel->SetActive(true);
    skinNameText->text = bundle->displayName;
    skinIcon->sprite = bundle->bundleIcon;
    _isNew = true;
    _bundleCache = bundle;
    return true;
}

// Switches on one circle of three, relying on GiveReward having hidden them all: rarity 1 lights
// the rare one.
void RewardPanel::ShowRarity(int rarity) {
    std::array{commonCircleBG, rareCircleBG, legendaryCircleBG}
        .at(static_cast<size_t>(rarity))
        ->SetActive(true);
}

}  // namespace klomb
