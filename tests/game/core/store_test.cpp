/*
 * Checks what the game keeps between launches, by comparing preferences and fired events after
 * launches, saves and deaths. Most tests act through the store on the booted stage and then read
 * the keys or the getters. Two more components write through the same preferences: one tallies
 * what spawned in a round, the other counts time and hands out gifts. The character "ann" supplies
 * the name that appears in the keys kept per character.
 */
#include <limits>

#include "game/core/app_time_controller.h"
#include "game/core/entity_save_data_controller.h"
#include "game/core/save_data_controller.h"
#include "game/model/character_instance.h"
#include "game/model/entities.h"
#include "support/booted_stage.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Values = Preferences::Values;

class SavedData : public testing::Test, protected BootedStage {
protected:
    // The name becomes part of the keys, as in "SCORE_ann_high".
    SavedData() { ann.refName = "ann"; }

    CharacterInstance ann;
};

TEST_F(SavedData, BootsInStagesAndKnowsAFirstLaunch) {
    Launch();
    EXPECT_THAT(fired, ElementsAre("LOAD_0_PREFS", "DAILY_MISSIONS_RESET", "DATA_LOADED_FIRSTBOOT",
                                   "SETTINGS_SAVED", "ASPECT_SET"));
    EXPECT_THAT(prefs.All(), testing::IsSupersetOf(Values{{"MASTER_FirstPlay", "Y"},
                                                          {"SETT_tiltSensitivity", 40.0f},
                                                          {"SETT_tiltMode", "LR"},
                                                          {"SETT_goreEnabled", 1}}));
    // Launch itself stops short of these stages; one more is reached with each frame, in this
    // order.
    for (const char* stage : {"LOAD_1_CLOUD", "LOAD_1_SCRIPTS", "LOAD_COMPLETE_START_GAME"}) {
        RunFrames(1);
        EXPECT_EQ(fired.back(), stage);
    }

    Store().SaveBatterySaver(true);
    Launch();
    // The list holds the events of the latest launch only. The reset of the daily missions and the
    // saving of defaults are missing from it, since data exists and the day is the same.
    EXPECT_THAT(fired, ElementsAre("LOAD_0_PREFS", "DATA_LOADED_WITH_DATA", "ASPECT_SET"));
    EXPECT_EQ(Store().GetTotalAppBoots(), 2);
    EXPECT_EQ(device.frameCap, 30);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(SavedData, ANewDayClearsOnlyTheDailyCounts) {
    Launch(10);
    Store().SaveTrapKill("Shark", ann);
    // The same day again, so the daily count has to survive this launch.
    Launch(10);
    EXPECT_EQ(Store().GetDailyTrapKillsType("Shark"), 1);
    std::vector<std::string> daily{"DAY_charactersPlayed",
                                   "DAY_scoreTotal",
                                   "DAY_MBOpened",
                                   "DAY_continues",
                                   "DAY_rankUps",
                                   "DAY_helmetsCollected",
                                   "DAY_coffeesCollected",
                                   "DAY_rampsJumped",
                                   "DAY_totalDeaths",
                                   "DAY_abilitiesUsed",
                                   "DAY_totalGems",
                                   "DAY_empKnocked",
                                   "DAY_doorsThru",
                                   "DAY_missionsRefreshed",
                                   "DAY_missionsRefreshedStaged",
                                   "DAY_jumps",
                                   "DAY_rolls",
                                   "DAY_dailyAdWatched"};
    // Goes through the enumeration, so a new type of trap is covered without a change here.
    for (const auto trap : EnumValues<EntityTrap::EntityTrapType>()) {
        daily.push_back(fmt::format("DAY_{}_deaths", EnumName(trap)));
    }
    // Written directly so that the keys surely exist; otherwise their absence after the launch
    // would prove nothing.
    for (const std::string& key : daily) prefs.SetInt(key, 1);
    prefs.SetInt("DAY_unheardOf", 1);
    Launch(11);
    EXPECT_THAT(fired, Contains("DAILY_MISSIONS_RESET"));
    for (const std::string& key : daily) EXPECT_FALSE(prefs.Has(key)) << key;
    // The clearing goes by known keys and not by the prefix "DAY_".
    EXPECT_TRUE(prefs.Has("DAY_unheardOf"));
    // The kill is also counted per character, outside the daily keys, and stays.
    EXPECT_EQ(Store().GetTrapKillsSkin(ann, "Shark"), 1);
}

TEST_F(SavedData, OperationsWriteExactlyTheirKeys) {
    Launch();
    SaveDataController& store = Store();
    // Pairs an operation with the complete contents it must leave behind. The expected values show
    // that a count of 0 writes no key: the round with 2 lunges, 1 helmet and 9 seconds leaves keys
    // for those three alone.
    const std::pair<std::function<void()>, Values> cases[]{
        {[&] {
             // An equal score is no new record, so the second call changes nothing. The total of 2
             // is one record for ann plus one overall.
             EXPECT_TRUE(store.SaveHighScoreIfApplicable(5, ann));
             EXPECT_FALSE(store.SaveHighScoreIfApplicable(5, ann));
         },
         {{"HIGH_totalBroken", 2},
          {"HIGH_ann_broken", 1},
          {"HIGH_overallBroken", 1},
          {"SCORE_ann_high", 5.0f},
          {"SCORE_!total_high", 5.0f},
          {"SCORE_!total_high_skinRef", "ann"}}},
        {[&] {
             // The NaN in the middle must be passed over, since adding it would turn the sums into
             // NaN: 2 + 3 = 5.
             for (const float score : {2.0f, NAN, 3.0f}) store.SaveRoundScore(score, ann);
         },
         {{"SCORE_!total_cumulative", 5.0f},
          {"DAY_scoreTotal", 5.0f},
          {"SCORE_ann_cumulative", 5.0f}}},
        {[&] {
             // Spending lowers the current amount, 10 - 4 = 6, but not what was collected, which
             // stays at 10.
             for (const int gems : {10, -4}) store.SaveGemsCollected(gems);
         },
         {{"GEMS_current", 6}, {"GEMS_totalCollected", 10}, {"DAY_totalGems", 10}}},
        {[&] {  // a wallet far out of range, as a meddled-with file may hold
             prefs.SetInt("GEMS_current", std::numeric_limits<int>::max());
             // The wallet stays at the largest int instead of overflowing, while the two counters
             // still rise by 10.
             store.SaveGemsCollected(10);
         },
         {{"GEMS_current", std::numeric_limits<int>::max()},
          {"GEMS_totalCollected", 10},
          {"DAY_totalGems", 10}}},
        {[&] {
             // The argument is the number held, not the number gained. Only rises count for the
             // lifetime: 3, then nothing for the drop to 1, then 1 more, which makes 4.
             for (const int held : {3, 1, 2}) store.SaveMysteryBoxesCollected(held);
         },
         {{"BOX_current", 2}, {"BOX_lifetime", 4}}},
        {[&] { store.SaveTrapKill("Fire", ann); },
         {{"TRAP_Fire_killedTotal", 1}, {"TRAP_ann_Fire_killed", 1}, {"DAY_Fire_deaths", 1}}},
        {[&] { store.SaveRoundStats(0, 2, 0, 1, 0, 9, 0, 0, 0, ann); },
         {{"STATS_totalLunges", 2},
          {"STATS_ann_lunges", 2},
          {"DAY_rolls", 2},
          {"STATS_totalHelmets", 1},
          {"STATS_ann_helmets", 1},
          {"TIME_totalRoundTime", 9.0f},
          {"TIME_ann_roundTime", 9.0f}}},
        {[&] { store.UnlockSkin(ann); },
         {{"SKIN_ann_unlocked", 1}, {"STATS_skinsUnlocked", 1}, {"OTH_ann_unlockOrder", 1}}},
        {[&] { store.SaveAppTime(2); },
         {{"TIME_totalAppTime", 2.0f}, {"GIFT_timeSinceLast", 2.0f}}},
        {[&] {
             // Three sources of one gem each end up under two keys, two as pickups and one as
             // duplicates; no further key appears for a number out of range.
             for (const int source : {-1, 5, 6}) store.SaveGemsSource(1, source);
         },
         {{"GEMS_sourcePickup", 2}, {"GEMS_sourceDuplicates", 1}}},
    };
    for (const auto& [operate, written] : cases) {
        // Starts from nothing, so counts from the row before cannot leak into the exact
        // comparison.
        prefs.EraseAll();
        operate();
        EXPECT_EQ(prefs.All(), written);
    }
}

TEST_F(SavedData, TheDeadliestTrapIsTheFirstOfATie) {
    Launch();
    // With no kill stored, the answer is the text "NULL" and not an empty one.
    EXPECT_EQ(Store().GetDeadliestTrapOverall(), "NULL");
    for (const char* trap : {"TanningBed", "Hammer", "FloorSaw", "Hammer", "TanningBed"}) {
        Store().SaveTrapKill(trap, ann);
    }
    // Hammer and TanningBed both stand at two. TanningBed made the first kill, so that is not what
    // settles the tie.
    EXPECT_EQ(Store().GetDeadliestTrapOverall(), "Hammer");
}

TEST_F(SavedData, ADeathAddsOnlyWhatSpawnedSinceTheRoundOrTheContinueBegan) {
    using enum EntityTrap::EntityTrapType;
    Launch();
    auto& tally = *Spawn(R"({"components": {"EntitySaveDataController": {}}})")
                       .Get<EntitySaveDataController>();
    for (const auto trap : {Shark, Hammer, Shark}) tally.TrapSpawned(trap);
    Events::PLAYER_KILLED.FireEvent();
    // Continuing has to start the tally afresh. If the first three spawns were kept, the second
    // death would add them again and the total would be 7 instead of 3 + 1 = 4.
    Events::ROUND_RESET.FireEvent(ResetType::ContinueRound);
    tally.TrapSpawned(LevelDoor);
    tally.PickupSpawned(EntityPickup::EntityPickupType::Gem);
    Events::PLAYER_KILLED.FireEvent();
    EXPECT_THAT(prefs.All(), testing::IsSupersetOf(Values{{"TRAP_spawnedTotal", 4},
                                                          {"TRAP_Shark_spawned", 2},
                                                          {"TRAP_Hammer_spawned", 1},
                                                          {"TRAP_LevelDoor_spawned", 1},
                                                          {"STATS_spawnedPickupsTotal", 1},
                                                          {"STATS_Gem_spawned", 1}}));
}

TEST_F(SavedData, AppTimeCountsAMenuOnceAndEarnsAGift) {
    // Set before the launch, so the wait for the first gift is short enough to pass within the
    // test.
    prefs.SetFloat("GIFT_timeBetweenNext", 1.5f);
    Launch();
    AppTimeController& clock = *scene.Find<AppTimeController>("_LOADER");
    clock.BeginMenuTimeLog(4);
    RunSeconds(1);
    Events::PLAYER_KILLED.FireEvent();
    // One second has passed, less than the 1.5 required.
    EXPECT_EQ(Store().GetTotalGiftsReceived(), 0);
    RunSeconds(1);
    clock.EndMenuTimeLog(4);
    // Two seconds lie between begin and end, with a death halfway, yet about one is stored.
    EXPECT_NEAR(Store().GetMenuTime(4), 1, 0.05);

    // The wait is over by now, so the first death earns the gift. That raises the wait from 1.5 to
    // at least 1000, and the second death, with no time in between, earns nothing.
    for (int deaths = 0; deaths < 2; ++deaths) Events::PLAYER_KILLED.FireEvent();
    EXPECT_EQ(Store().GetTotalGiftsReceived(), 1);
    EXPECT_GE(Store().GetTimeBetweenNextGift(), 1000);
}

}  // namespace
}  // namespace klomb
