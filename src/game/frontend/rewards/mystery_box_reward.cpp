/*
 * Builds weighted lists from the catalogues, stages a prize from them when a gift drops, and hands
 * it over when the gift has been opened. Load has to come before the reports, and the reports
 * before a draw. Between staging and handing over, the prize lives in two references of which at
 * most one is set; with both empty the prize is gems. Reading the staged prize also clears it.
 */
#include "game/frontend/rewards/mystery_box_reward.h"

#include <fmt/format.h>

#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/missions/mission_controller.h"

namespace klomb {
namespace {

void AddChances(std::vector<int>& odds, int index, int rarity, std::array<int, 3> chances) {
    // Repeating the index turns an even pick into a weighted one. With chances {6, 3, 1}, a rare
    // entry goes in 3 times and a legendary one once; a chance of 0 leaves the entry out.
    odds.insert(odds.end(), chances.at(static_cast<size_t>(rarity)), index);
}

}  // namespace

MysteryBoxReward& MysteryBoxes(const Scene& scene) {
    return *scene.Find<MysteryBoxReward>(objects::kMysteryBoxController);
}

void MysteryBoxReward::Describe(Schema<MysteryBoxReward>& schema) {
    schema.Required("rewardPanel", &MysteryBoxReward::rewardPanel);
}

void MysteryBoxReward::Load() {
    // The reports only append, so without this a second load would keep the old indices beside the
    // new.
    _charactersOddsIndexList.clear();
    _hatsOddsIndexList.clear();
}

void MysteryBoxReward::ReportCharacterMBOdds(const CharacterInstance& character, int index) {
    using enum CharacterInstance::UnlockOptions;
    if (character.unlockOptions != Any && character.unlockOptions != MysteryBoxOnly) return;
    AddChances(_charactersOddsIndexList, index, static_cast<int>(character.rarity),
               {Tuning().chanceSpawnsForSkinCommon, Tuning().chanceSpawnsForSkinRare,
                Tuning().chanceSpawnsForSkinLegendary});
}

void MysteryBoxReward::ReportHatMBOdds(const HatInstance& hat, int index) {
    using enum HatInstance::UnlockOptions;
    if (hat.unlockOptions != GemsAndMB && hat.unlockOptions != MysteryBoxOnly) return;
    AddChances(_hatsOddsIndexList, index, static_cast<int>(hat.rarity),
               {Tuning().chanceSpawnsForHatCommon, Tuning().chanceSpawnsForHatRare,
                Tuning().chanceSpawnsForHatLegendary});
}

int MysteryBoxReward::StageMysteryBoxReward() {
    _stagedCharacter = nullptr;
    _stagedHat = nullptr;
    int rarity = 0;
    // The draw picks the kind first, so the number of hats doesn't change how often one comes up.
    // With a hat chance of 0.25, a draw of 0.6 gives a character and 0.1 a hat. If the chosen kind
    // has no entries, nothing is staged and the prize is gems, shown as common.
    if (Rng().Value() > Tuning().HAT_spawnChance) {
        if (!_charactersOddsIndexList.empty()) {
            _stagedCharacter =
                Characters().GetCharacterFromIndex(Rng().Pick(_charactersOddsIndexList));
            rarity = static_cast<int>(_stagedCharacter->rarity);
        }
    } else if (!_hatsOddsIndexList.empty()) {
        _stagedHat = Hats().GetHatFromIndex(Rng().Pick(_hatsOddsIndexList));
        rarity = static_cast<int>(_stagedHat->rarity);
    }
    // Only a common prize can be swapped, so a gift that shows as rare or legendary keeps its
    // character or hat.
    if (rarity == 0 && Rng().Value() < Tuning().GEMS_commonChance) {
        _stagedCharacter = nullptr;
        _stagedHat = nullptr;
    }
    return rarity;
}

void MysteryBoxReward::StageMysteryBoxRewardOfRarity(int rarity) {
    _stagedCharacter = nullptr;
    _stagedHat = nullptr;
    // Copies keep their repeats, but entries of one kind and rarity have equally many, so the pick
    // among them is even.
    std::vector<int> characters;
    for (const int index : _charactersOddsIndexList) {
        if (static_cast<int>(Characters().GetCharacterFromIndex(index).rarity) == rarity) {
            characters.push_back(index);
        }
    }
    std::vector<int> hats;
    for (const int index : _hatsOddsIndexList) {
        if (static_cast<int>(Hats().GetHatFromIndex(index).rarity) == rarity) hats.push_back(index);
    }
    // A character as often as a fresh draw gives one, while both kinds have that rarity.
    const bool character =
        hats.empty() || (!characters.empty() && Rng().Value() > Tuning().HAT_spawnChance);
    // Unlike a fresh draw, this falls back on the other kind when one has nothing of this rarity.
    // With neither, nothing is staged.
    if (character && !characters.empty()) {
        _stagedCharacter = Characters().GetCharacterFromIndex(Rng().Pick(characters));
    } else if (!hats.empty()) {
        _stagedHat = Hats().GetHatFromIndex(Rng().Pick(hats));
    }
    // The swap has the same chance as in a fresh draw, so a common gift that was left waiting may
    // also hold gems.
    if (rarity == 0 && Rng().Value() < Tuning().GEMS_commonChance) {
        _stagedCharacter = nullptr;
        _stagedHat = nullptr;
    }
}

void MysteryBoxReward::TriggerGiftReward() {
    // A character's own hat comes with it, and is only added to the strip as well.
    if (const Ref<CharacterInstance> character = std::exchange(_stagedCharacter, nullptr)) {
        if (const Ref<MissionController> missions = Missions(GetScene())) {
            missions->OnMiscTrigger("SetCharUnlockedMB");
        }
        // The marks are set before the check, so that they are in place when the unlock runs.
        Characters().SetCharacterUnlockedFromMB();
        if (character->defaultHat) Hats().SetHatUnlockedFromMB();
        Characters().UnlockCharacterCheck(*character);
        return;
    }
    if (const Ref<HatInstance> hat = std::exchange(_stagedHat, nullptr)) {
        if (const Ref<MissionController> missions = Missions(GetScene())) {
            missions->OnMiscTrigger("SetHatUnlockedMB");
        }
        Hats().SetHatUnlockedFromMB();
        Hats().UnlockHatCheck(*hat);
        return;
    }
    // Made active before the event fires, so that a panel listening only while active can hear it.
    rewardPanel->SetActive(true);
    // The payload is the amount and the source in one string: 50 gems from source 3 would read
    // "50,3".
    Events::GIVE_REWARD.FireEvent(
        RewardType::Gems,
        fmt::format("{},{}", Tuning().gemsMBRewardAmount, gem_source::kMysteryBox));
}

CharacterLoader& MysteryBoxReward::Characters() const {
    return *GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
}

HatLoader& MysteryBoxReward::Hats() const {
    // The hat loader sits on the same scene object as the character loader.
    return *GetScene().Find<HatLoader>(objects::kCharacterLoader);
}

}  // namespace klomb
