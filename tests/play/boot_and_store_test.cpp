#include "game/character/catalogue/character_loader.h"
#include "game/core/audio_library.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAreArray;
using Values = Preferences::Values;

/// A first launch on 10 March and one round: the runner passes through everything, jumps once (and
/// taps again too soon), clears two floors, so that the origin moves back once, and is struck down
/// by a hammer past the third door. Then home.
class BootAndStore : public PlayFixture {
protected:
    BootAndStore() { PassThroughEverything(); }

    void PlayARound() {
        Play("wait 3; tap StartButton; until CONTROL_STARTED; wait 1; key Confirm; wait 0.1");
        Play("key Confirm; until NEW_FLOOR_STARTED; wait 1; until NEW_FLOOR_STARTED");
        StrikeDown();
        Play("wait 1; tap 360,640; until AUDIO_TALLY_END; wait 1; tap HomeButton");
        Play("until MAIN_MENU_RETURN; wait 1");
    }

    /// Every event of the boot and the round, with its payload, leaving out sound and motion.
    std::vector<std::string> Story() const {
        std::vector<std::string> story;
        for (const Driver::Event& event : driver.Events()) {
            for (const char* start :
                 {"LOAD_", "DAILY_", "DATA_", "SETTINGS_", "ASPECT_", "PLAYER_", "APPLY_",
                  "SET_STARTING", "ROUND_", "CONTROL_", "NEW_FLOOR", "COORDINATE", "TRAP_KILL",
                  "SAVE_HIGH", "POSTSCORE", "RANK_UP", "MAIN_MENU"}) {
                if (!event.name.starts_with(start)) continue;
                // Where the origin moves back depends on the check's timing; that it does, not.
                const bool plain = event.payload.empty() || event.name == "COORDINATE_RESET";
                story.push_back(plain ? event.name : event.name + " " + event.payload);
            }
        }
        return story;
    }

    const CharacterInstance& Skin() { return Characters(GetScene()).GetCurrentSkin(); }

    /// The store without the hats that the catalogue puts on every character at a first launch,
    /// and without the missions' own keys, which follow the missions file.
    Values Saved() {
        Values saved = Prefs().All();
        std::erase_if(saved, [](const auto& entry) {
            const std::string& key = entry.first;
            return key.ends_with("_hatEquipped") ||
                   (key.starts_with("MISS_") && key != "MISS_dayKey");
        });
        return saved;
    }
    /// What the store holds under `key`, which must be there.
    template <class T>
    T At(const Values& saved, const std::string& key) {
        EXPECT_TRUE(saved.contains(key)) << key;
        return saved.contains(key) ? std::get<T>(saved.at(key)) : T{};
    }
};

TEST_F(BootAndStore, BootsAndPlaysARoundInOrder) {
    PlayARound();
    EXPECT_THAT(Story(), ElementsAreArray<std::string>({
                             "LOAD_0_PREFS",          "DAILY_MISSIONS_RESET",
                             "DATA_LOADED_FIRSTBOOT", "SETTINGS_SAVED",
                             "ASPECT_SET 720,1280",   "LOAD_1_CLOUD",
                             "LOAD_1_SCRIPTS",        "LOAD_COMPLETE_START_GAME",
                             "PLAYER_SET Runner",     "APPLY_HAT_EFFECT None",
                             "APPLY_HAT_EFFECT None", "ROUND_INITIALIZED",
                             "SET_STARTING_FLOOR 1",  "ROUND_STARTED",
                             "CONTROL_STARTED",       "NEW_FLOOR_STARTED 1",
                             "NEW_FLOOR_STARTED 2",   "COORDINATE_RESET",
                             "NEW_FLOOR_STARTED 3",   "PLAYER_KILLED",
                             "TRAP_KILL_LOG Hammer",  "SET_STARTING_FLOOR 1",
                             "SAVE_HIGH_SCORE",       "ROUND_ENDED",
                             "POSTSCORE_BEGIN",       "ROUND_RESET Menu",
                             "PLAYER_SET Runner",     "APPLY_HAT_EFFECT None",
                             "APPLY_HAT_EFFECT None", "MAIN_MENU_RETURN",
                         }));
}

TEST_F(BootAndStore, SoundsEachMomentOfTheRound) {
    PlayARound();
    const std::vector<std::string> effects = Fired("AUDIO_PLAY_SOUNDEFFECT");
    // clang-format off
    EXPECT_THAT(effects, ElementsAreArray<std::string>({
                             "intro", "startSFX", "button",      // the menu, and the start
                             "doorSlam", "newDoorReached",       // the lobby's door
                             "jump", "abilityFail", "jumpLand",  // a tap too soon fails
                             "abilityGained",                    // a second after the landing
                             "doorSlam", "newDoorReached",
                             "missionComplete",                  // 100 m: the first mission
                             "doorSlam", "newDoorReached",
                             "missionComplete",                  // struck down: the first incident
                             "death", "skinDeath",               // the blow, and the voice
                             "gameOver", "scoreRollFinish", "newHighScore",
                             "restartSplashScreen",              // home
                             "menuTutorial",                     // and it waits to be collected
                         }));
    // clang-format on
    EXPECT_THAT(Fired("AUDIO_TALLY_BEGIN"), ElementsAreArray<std::string>({"scoreTally"}));
    EXPECT_THAT(Fired("AUDIO_TALLY_END"), ElementsAreArray<std::string>({"scoreTally"}));

    // Each has a clip to be heard by.
    const AudioLibrary& library = *GetScene().Find<AudioLibrary>(objects::kAudioLibrary);
    for (const std::string& name : effects) {
        const Asset<Sound>* clip = name == "skinDeath" ? &Skin().deathSound : library.Effect(name);
        EXPECT_TRUE(clip && *clip) << name;
    }
}

TEST_F(BootAndStore, KeepsTheKeysOfAFirstLaunchARoundAndANewDay) {
    Play("until LOAD_COMPLETE_START_GAME; wait 1");
    const std::string name = Skin().refName;
    Values firstLaunch = Saved();
    const float giftInterval = At<float>(firstLaunch, "GIFT_timeBetweenNext");
    EXPECT_TRUE(giftInterval >= 1000 && giftInterval <= 3200) << giftInterval;
    const std::string install = At<std::string>(firstLaunch, "INSTALL_ID");
    EXPECT_EQ(install.size(), 36u) << install;
    EXPECT_EQ(firstLaunch, (Values{{"GIFT_timeBetweenNext", giftInterval},
                                   {"INSTALL_ID", install},
                                   {"MASTER_FirstPlay", "Y"},
                                   {"MISS_dayKey", 10},
                                   {"OTH_currentGameVersion", std::string(Device::AppVersion())},
                                   {"OTH_currentSkinIndex", name},
                                   {"OTH_" + name + "_currentVariant", 0},
                                   {"SETT_batterySaver", 0},
                                   {"SETT_goreEnabled", 1},
                                   {"SETT_tiltMode", "LR"},
                                   {"SETT_tiltSensitivity", 40.0f},
                                   {"STATS_AppBootCount", 1},
                                   {"hasInit", 1}}));

    PlayARound();
    const Values round = Saved();
    const float score = At<float>(round, "SCORE_" + name + "_high");
    EXPECT_GT(score, 100);
    for (const char* key : {"SCORE_!total_cumulative", "SCORE_!total_high", "DAY_scoreTotal"}) {
        EXPECT_EQ(At<float>(round, key), score) << key;
    }
    EXPECT_EQ(At<float>(round, "SCORE_" + name + "_cumulative"), score);
    EXPECT_EQ(At<std::string>(round, "SCORE_!total_high_skinRef"), name);
    const std::pair<std::string, int> counts[]{
        {"HIGH_totalBroken", 2},  // the character's best and the overall best
        {"HIGH_" + name + "_broken", 1},
        {"HIGH_overallBroken", 1},
        {"STATS_totalDeaths", 1},
        {"STATS_" + name + "_deaths", 1},
        {"DAY_totalDeaths", 1},
        {"TRAP_Hammer_killedTotal", 1},
        {"TRAP_" + name + "_Hammer_killed", 1},
        {"DAY_Hammer_deaths", 1},
        {"STATS_FloorsClearedTotalCount", 2},  // the lobby's door clears no floor
        {"STATS_" + name + "_FloorsClearedCount", 2},
        {"DAY_doorsThru", 2},
        {"STATS_totalJumps", 1},  // the second tap came too soon
        {"STATS_" + name + "_jumps", 1},
        {"DAY_jumps", 1},
        {"ADS_totalPrompted", 1},            // the continue, offered past the first door
        {"TUT_MissionsHasBeenPrompted", 1},  // the first mission's reward waits
        {"STATS_AppBootCount", 1},
    };
    for (const auto& [key, count] : counts) EXPECT_EQ(At<int>(round, key), count) << key;
    const float roundTime = At<float>(round, "TIME_totalRoundTime");
    EXPECT_GT(roundTime, 50);
    EXPECT_EQ(At<float>(round, "TIME_" + name + "_roundTime"), roundTime);
    const float airTime = At<float>(round, "TIME_totalAirTime");
    EXPECT_NEAR(airTime, 0.75f, 0.2f);
    EXPECT_EQ(At<float>(round, "TIME_" + name + "_airTime"), airTime);
    // All the app's time so far, the menus included, and no gift yet.
    const float appTime = At<float>(round, "TIME_totalAppTime");
    EXPECT_GT(appTime, roundTime + 3);
    EXPECT_EQ(At<float>(round, "GIFT_timeSinceLast"), appTime);

    // The spawn tallies add up, and nothing else is new.
    int traps = 0;
    int pickups = 0;
    for (const auto& [key, value] : round) {
        if (firstLaunch.contains(key)) continue;
        const bool counted =
            std::ranges::any_of(counts, [&key = key](auto& count) { return count.first == key; });
        if (counted || key.starts_with("SCORE_") || key.starts_with("TIME_") ||
            key.starts_with("GIFT_") || key == "DAY_scoreTotal") {
            continue;
        }
        if (key.starts_with("TRAP_") && key.ends_with("_spawned")) {
            traps += std::get<int>(value);
        } else if (key.starts_with("STATS_") && key.ends_with("_spawned")) {
            pickups += std::get<int>(value);
        } else if (key != "TRAP_spawnedTotal" && key != "STATS_spawnedPickupsTotal") {
            ADD_FAILURE() << "also stored " << key;
        }
    }
    EXPECT_EQ(At<int>(round, "TRAP_spawnedTotal"), traps);
    EXPECT_GE(At<int>(round, "TRAP_LevelDoor_spawned"), 3);
    EXPECT_EQ(At<int>(round, "STATS_spawnedPickupsTotal"), pickups);

    // A launch on the same day keeps the day's counts; one on the next day drops them all.
    Play("relaunch 2026-03-10; until LOAD_COMPLETE_START_GAME");
    EXPECT_THAT(Fired("DAILY_MISSIONS_RESET"), testing::IsEmpty());
    EXPECT_THAT(Fired("DATA_LOADED_WITH_DATA"), testing::SizeIs(1));
    EXPECT_EQ(At<int>(Saved(), "DAY_totalDeaths"), 1);
    Play("relaunch 2026-03-11; until LOAD_COMPLETE_START_GAME");
    EXPECT_THAT(Fired("DAILY_MISSIONS_RESET"), testing::SizeIs(1));
    Values nextDay = Saved();
    EXPECT_EQ(At<int>(nextDay, "MISS_dayKey"), 11);
    EXPECT_EQ(At<int>(nextDay, "STATS_AppBootCount"), 3);
    Values expected = round;
    std::erase_if(expected, [](const auto& entry) { return entry.first.starts_with("DAY_"); });
    for (const char* key :
         {"MISS_dayKey", "STATS_AppBootCount", "TIME_totalAppTime", "GIFT_timeSinceLast"}) {
        expected[key] = nextDay[key];
    }
    EXPECT_EQ(nextDay, expected);
}

}  // namespace
}  // namespace klomb
