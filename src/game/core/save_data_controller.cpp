/*
 * Prepares the stored progress at the first boot stage and makes the changes that involve several
 * keys or a decision. Load claims the shared instance, clears the daily values on a new day,
 * announces whether this is a first launch, and then sets up the skins and hats. Afterwards the
 * save methods keep related counts in step, often a total, a daily one and one by skin. Scores
 * also go to the leaderboards when a controller for them exists.
 */
#include "game/core/save_data_controller.h"

#include "base/log.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/events.h"
#include "game/core/save_keys.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/mystery_box_reward.h"
#include "game/model/entities.h"
#include "game/online/leader_board_controller.h"
#include "platform/device.h"

namespace klomb {

using namespace keys;

void SaveDataController::Describe(Schema<SaveDataController>& schema) {
    schema.Field("testDailyMissionsData", &SaveDataController::testDailyMissionsData);
    schema.Field("relockCharacterSkins", &SaveDataController::relockCharacterSkins);
    schema.Field("relockHats", &SaveDataController::relockHats);
}

void SaveDataController::Subscribe() {
    Listen(Events::LOAD_0_PREFS, this, &SaveDataController::Load);
}

SavedValues SaveDataController::Saved() const {
    return SavedValues(Service<Preferences>());
}

void SaveDataController::Load() {
    // A second controller destroys its own object and leaves the first in charge, so what Store()
    // returns stays the same. Comparing with this keeps the registered object from destroying
    // itself if it loads again.
    if (instance && instance.Get() != this) return Owner().Destroy();
    // Claimed before the steps below, because they fire events whose handlers may call Store().
    instance = this;
    CheckDailyKeys();
    LoadPrefsData();
    // Until this step GetCurrentGameVersion still returns the version stored by an earlier launch.
    SetVersion();
    SetSkins();
    SaveAppBoot();
}

void SaveDataController::SetSkins() {
    const Ref<Object> catalogue = GetScene().Find(objects::kCharacterLoader);
    // Without a catalogue object the rest of Load still runs. An object that is found must carry
    // both loaders, as both are dereferenced right away.
    if (!catalogue) return;
    CharacterLoader& characters = *catalogue->Get<CharacterLoader>();
    HatLoader& hats = *catalogue->Get<HatLoader>();
    MysteryBoxes(GetScene()).Load();
    characters.SetSkins();
    // Relocking comes before the lock lists are set, so that the lists follow from the state it
    // leaves.
    if (relockCharacterSkins) characters.RelockSkins();
    if (relockHats) hats.RelockHats();
    characters.SetSkinsLockLists();
    hats.SetHatsLockLists();
}

void SaveDataController::CheckDailyKeys() {
    const int today = Service<Device>().Today().day;
    // On the same day there is nothing to clear. With testDailyMissionsData set, every launch is
    // treated as a new day.
    if (GetMissionsDayKey() == today && !testDailyMissionsData) return;
    SaveMissionsDayKey(today);
    for (const std::string_view key : kDailyKeys) {
        // Trap kills are stored by kind, so this pattern has to be completed with each kind's name
        // before it can be erased.
        if (key != kDayTrapKills.pattern) {
            Saved().Erase(key);
            continue;
        }
        for (const auto type : EnumValues<EntityTrap::EntityTrapType>()) {
            Saved().Erase(key, EnumName(type));
        }
    }
    // Fired after the erasing, so handlers that read the daily keys find them cleared.
    Events::DAILY_MISSIONS_RESET.FireEvent();
}

void SaveDataController::LoadPrefsData() {
    if (Saved().Get(kFirstPlay) == "Y") {
        Events::DATA_LOADED_WITH_DATA.FireEvent();
    } else {
        // Marks the player as known, so the next launch takes the upper branch.
        Saved().Set(kFirstPlay, "Y");
        Events::DATA_LOADED_FIRSTBOOT.FireEvent();
    }
}

void SaveDataController::SetVersion() {
    SaveCurrentGameVersion(Device::AppVersion());
}

void SaveDataController::SaveRoundScore(float score, Skin skin) {
    // Turned away before the first Add: NaN plus a number is NaN, so one bad score would spoil the
    // running totals.
    if (std::isnan(score)) return LogError("SCORE IS NaN – ABANDON SAVE (SDC)");
    Saved().Add(kScoreTotal, score);
    Saved().Add(kDayScore, score);
    Saved().Add(kSkinScoreTotal, score, skin);
    // The total is read after the Add above and so includes this round. With 900 stored and a
    // score of 100, the board gets 1000.
    if (LeaderBoardController* boards = Leaderboards()) {
        boards->Post({.sScoreFloat = GetScoreSkinCumulative(skin), .sBoardID = 1});
    }
}

bool SaveDataController::SaveHighScoreIfApplicable(float score, Skin skin) {
    // Settled before the store changes, as the result is also the return value. The comparison is
    // strict, so equalling a best is no record.
    const bool isSkinBest = score > GetScoreSkinHigh(skin);
    if (isSkinBest) {
        SaveHighScoreBroken();
        Saved().Add(kSkinRecordsBroken, 1, skin);
        Saved().Set(kSkinBestScore, score, skin);
    }
    // With a skin best of 300 and an overall best of 500, a score of 400 replaces only the first,
    // while 600 replaces both.
    if (score > GetScoreTotalHigh()) {
        SaveHighScoreBroken();
        Saved().Add(kOverallBroken, 1);
        Saved().Set(kBestScore, score);
        Saved().Set(kBestScoreSkin, skin.refName);
        if (LeaderBoardController* boards = Leaderboards()) {
            boards->Post({.sScoreFloat = score, .sBoardID = 0});
        }
    }
    return isSkinBest;
}

// Comes from the leaderboard controller and not from the store, so it is 0 while there is no
// controller.
float SaveDataController::GetScoreZedrikHigh() const {
    const LeaderBoardController* boards = Leaderboards();
    return boards ? boards->zedrikScore : 0;
}

void SaveDataController::SaveTrapKill(Name trap, Skin skin) {
    Saved().Add(kTrapKills, 1, trap);
    Saved().Add(kSkinTrapKills, 1, skin, trap);
    Saved().Add(kDayTrapKills, 1, trap);
}

std::string SaveDataController::GetDeadliestTrapOverall() const {
    Name deadliest = "NULL";
    int most = 0;
    for (const auto type : EnumValues<EntityTrap::EntityTrapType>()) {
        const int kills = GetTrapKillsTotal(EnumName(type));
        // The strict order lets the first of several equals win: kills of 3, 5 and 5 give the
        // second kind. A kind with no kills is passed over, as the search starts from 0.
        if (kills <= most) continue;
        most = kills;
        deadliest = EnumName(type);
    }
    return std::string(deadliest);
}

void SaveDataController::SaveGemsCollected(int amount) {
    Saved().Add(kGems, amount);
    // Spending lowers the balance but not the sums of gems earned. A gain of 50 and a purchase for
    // 20 leave the balance up 30 and both sums up 50.
    if (amount <= 0) return;
    Saved().Add(kGemsEarned, amount);
    Saved().Add(kDayGems, amount);
}

void SaveDataController::SaveMysteryBoxesCollected(int held) {
    // Must be worked out before the Set overwrites the old number. Going from 3 boxes to 5 adds 2
    // to the sum earned; going from 5 to 4 adds nothing.
    const int gained = held - GetCurrentMysteryBoxes();
    Saved().Set(kBoxes, held);
    if (gained > 0) Saved().Add(kBoxesEarned, gained);
}

void SaveDataController::SaveMysteryBoxOpened() {
    Saved().Add(kBoxesOpened, 1);
    Saved().Add(kDayBoxesOpened, 1);
}

void SaveDataController::SaveGiftReceived() {
    Saved().Add(kGifts, 1);
    Saved().Set(kTimeSinceGift, 0);
}

void SaveDataController::UnlockSkin(Skin skin) {
    Saved().Set(kSkinUnlocked, true, skin);
    // The count goes up first, because the next line stores it as this skin's place in the order.
    SaveSkinUnlockedCount();
    SaveSkinUnlockOrder(skin, GetSkinsUnlockedCount());
}

void SaveDataController::UnlockHat(Hat hat) {
    Saved().Set(kHatUnlocked, true, hat);
    SaveHatsUnlockedCount();
    SaveHatUnlockOrder(hat, GetHatsUnlockedCount());
}

void SaveDataController::LockSkin(Skin skin) {
    // Clears the flag alone. The unlock count and the stored order stay as they were.
    Saved().Set(kSkinUnlocked, false, skin);
}

void SaveDataController::LockHat(Hat hat) {
    Saved().Set(kHatUnlocked, false, hat);
}

bool SaveDataController::GetSkinIsUnlocked(Skin skin) const {
    // A skin unlocked by default counts as unlocked whatever is stored, so LockSkin does not
    // change the answer for it.
    return skin.isUnlockedByDefault || Saved().Get(kSkinUnlocked, skin);
}

bool SaveDataController::GetHatIsUnlocked(Hat hat) const {
    return hat.isUnlockedByDefault || Saved().Get(kHatUnlocked, hat);
}

void SaveDataController::SaveDeath(Skin skin) {
    Saved().Add(kDeaths, 1);
    Saved().Add(kDayDeaths, 1);
    Saved().Add(kSkinDeaths, 1, skin);
}

void SaveDataController::SaveRoundStats(int jumps, int lunges, int coffees, int helmets,
                                        int employeesKnocked, float roundTime, float airTime,
                                        float walkTime, float sprintTime, Skin skin) {
    // The skin's key stands apart because it alone takes the skin as well. The shared keys, one or
    // two of them, each get the same amount.
    const auto addIfAny = [&](auto amount, auto skinKey, auto... sharedKeys) {
        if (amount <= 0) return;
        Saved().Add(skinKey, amount, skin);
        (Saved().Add(sharedKeys, amount), ...);
    };
    addIfAny(jumps, kSkinJumps, kJumps, kDayJumps);
    addIfAny(lunges, kSkinLunges, kLunges, kDayLunges);
    addIfAny(coffees, kSkinCoffees, kCoffees, kDayCoffees);
    addIfAny(helmets, kSkinHelmets, kHelmets);
    addIfAny(employeesKnocked, kSkinKnocks, kKnocks, kDayKnocks);
    addIfAny(airTime, kSkinAirTime, kAirTime);
    addIfAny(walkTime, kSkinWalkTime, kWalkTime);
    addIfAny(sprintTime, kSkinSprintTime, kSprintTime);
    Saved().Add(kRoundTime, roundTime);
    Saved().Add(kSkinRoundTime, roundTime, skin);
}

void SaveDataController::SaveFloorCleared(Skin skin) {
    Saved().Add(kFloors, 1);
    Saved().Add(kDayFloors, 1);
    Saved().Add(kSkinFloors, 1, skin);
}

void SaveDataController::SaveContinue() {
    Saved().Add(kContinues, 1);
    Saved().Add(kDayContinues, 1);
}

void SaveDataController::SaveRankUp(int rank) {
    Saved().Add(kRankUps, 1);
    Saved().Add(kDayRankUps, 1);
    Saved().Add(kRankReached, 1, rank);
}

void SaveDataController::SaveAppTime(float seconds) {
    Saved().Add(kAppTime, seconds);
    // Also moves the gift timer on, which is why that timer stands still while no app time is
    // saved.
    Saved().Add(kTimeSinceGift, seconds);
}

void SaveDataController::SaveSocialShare(int platform) {
    Saved().Add(kShares, 1);
    Saved().Add(At(kSharesByPlatform, platform), 1);
}

}  // namespace klomb
