/*
 * Turns a table of trigger strings into one mission per row, sets the counts those triggers read,
 * then takes a single continue that judges all of them. The rows share one saved state, so
 * changing a stored count can alter the result of several rows. Row number and mission index are
 * the same, which is how each status is matched to its expectation at the end.
 */
#include "base/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "support/mission_fixture.h"

namespace klomb {
namespace {

// Every trigger key, and its daily form where it has one, against one day's counts. Each case is
// a mission checked when a continue is taken; "{skin}" stands for the current character.
TEST_F(MissionFixture, EachTriggerKeyAndItsDailyFormReadsItsOwnCount) {
    // Thresholds are inclusive: with 60 gems stored, "cumulativeGems,60" passes and 61 fails. Most
    // failing daily rows ask for more than the day's count but no more than the total, so a daily
    // key that read the total would be caught: "DAY_deathsTotal,2" fails on a day count of 1
    // though the total is 4. A dot splits a name or rank from its threshold, as in
    // "deathTrap,Stapler.3". Unreadable numbers and dates, and unknown names, fail even where the
    // threshold is 0.
    const struct {
        std::string_view triggers;
        bool passes;
    } cases[] = {
        {"_passMission", true},
        {"noSuchKey,1", false},
        {"noSuchKey,1|_passMission", true},  // a pass forgives what came before
        {"_passMission|cumulativeGems,61", false},
        {"cumulativeGems,60", true},
        {"cumulativeGems,61", false},
        {"cumulativeGems,lots", false},
        {"DAY_cumulativeGems,5", true},
        {"DAY_cumulativeGems,6", false},
        {"deathsTotal,4", true},
        {"DAY_deathsTotal,2", false},
        {"empKnockDownTotal,7", true},
        {"DAY_empKnockDownTotal,1", false},
        {"coffeesCumulative,8", true},
        {"DAY_coffeesCumulative,3", false},
        {"jumpCount,10", true},
        {"DAY_jumpCount,3", false},
        {"rollCount,5", true},
        {"DAY_rollCount,5", true},
        {"floorsClearedCount,12", true},
        {"DAY_floorsClearedCount,4", false},
        {"mysteryBoxesOpened,2", true},
        {"DAY_mysteryBoxesOpened,1", false},
        {"cumulativeScore,500", true},
        {"DAY_cumulativeScore,20.5", false},
        {"rankUps,3", true},
        {"DAY_rankUps,2", false},
        {"continuesTotal,2", true},
        {"DAY_continuesTotal,1", false},
        {"deathTrap,Stapler.3", true},
        {"DAY_deathTrap,Stapler.2", false},
        {"deathTrap,NoSuchTrap.0", false},
        {"uniqueRankHits,2.2", true},
        {"uniqueRankHits,3.1", false},
        {"dailyMissionsCompleted,1", true},
        {"DAY_dailyMissionsCompleted,2", false},
        {"appTime,99.5", true},
        {"appTime,100.5", false},
        {"singleRoundScore,0", true},
        {"singleRoundScore,1", false},
        {"singleRoundScore,nearHigh", true},  // the best is 3 m ahead
        {"singleRoundGems,0", true},
        {"singleRoundGems,afterDeath", false},
        {"empKnockDown,afterDeath", false},
        {"consecutiveCoffees,1", false},
        {"deathStatus,alive", true},
        {"charactersUnlocked,1", true},
        {"charactersUnlocked,999", false},
        {"hatsUnlocked,999", false},
        {"charactersPlayed,0", true},
        {"DAY_charactersPlayed,0", false},  // never
        {"floorReached,3", true},
        {"floorReached,4", false},
        {"dateBefore,2026-03-11", true},
        {"dateBefore,3/10/2026", false},
        {"dateExact,3/10/2026", true},
        {"dateExact,2026-03-10", true},
        {"dateAfter,2026-03-09", true},
        {"dateAfter,yesterday", false},
        {"currentSkin,{skin}", true},
        {"currentSkin,nobody", false},
        {"currentHat,nothing", false},
        {"skinCumulativeScore,0.{skin}", true},
        {"skinCumulativeScore,1.{skin}", false},
        {"skinCumulativeScore,0.nobody", false},
        {"mbCharacterUnlocked", false},
        {"mbHatUnlocked", true},
    };
    // The current skin is known only once the catalogue is loaded, so an empty launch comes before
    // the one that carries the missions.
    LaunchWith("");
    const std::string skin = Characters(GetScene()).GetCurrentSkin().refName;
    std::string missions;
    // Ids start at 100, so row 0 becomes "100|case 0", while its index in the controller stays 0.
    // Missions must be added in table order for the final loop to match them.
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Rows without the placeholder pass through unchanged.
        const std::string triggers = ReplaceAll(std::string(cases[i].triggers), "{skin}", skin);
        missions +=
            Record(fmt::format("{}|case {}", 100 + i, i), "1,gems,1", triggers, "onContinue");
    }
    LaunchWith(missions);

    // Totals and day counts differ wherever possible, for example 4 deaths in all against 1 today,
    // to show which of the two a key reads. Rolls are the exception, with 5 in both. Only rank 2
    // gets a count of its own, so "uniqueRankHits,2.2" passes and "uniqueRankHits,3.1" does not.
    for (const auto& [key, value] :
         std::initializer_list<std::pair<const char*, int>>{{"GEMS_totalCollected", 60},
                                                            {"DAY_totalGems", 5},
                                                            {"STATS_totalDeaths", 4},
                                                            {"DAY_totalDeaths", 1},
                                                            {"STATS_totalEmployeesKnocked", 7},
                                                            {"DAY_empKnocked", 0},
                                                            {"STATS_totalCoffees", 8},
                                                            {"DAY_coffeesCollected", 2},
                                                            {"STATS_totalJumps", 10},
                                                            {"DAY_jumps", 2},
                                                            {"STATS_totalLunges", 5},
                                                            {"DAY_rolls", 5},
                                                            {"STATS_FloorsClearedTotalCount", 12},
                                                            {"DAY_doorsThru", 3},
                                                            {"BOX_totalOpened", 2},
                                                            {"DAY_MBOpened", 0},
                                                            {"STATS_ranksGained", 3},
                                                            {"DAY_rankUps", 1},
                                                            {"STATS_2_ranksGained", 2},
                                                            {"STATS_totalContinues", 2},
                                                            {"DAY_continues", 0},
                                                            {"TRAP_Stapler_killedTotal", 3},
                                                            {"DAY_Stapler_deaths", 1},
                                                            {"STATS_dailyMissComp", 1}}) {
        Prefs().SetInt(key, value);
    }
    // These four are stored as floats, which lets rows probe fractions: an app time of 100 passes
    // 99.5 and fails 100.5.
    Prefs().SetFloat("TIME_totalAppTime", 100);
    Prefs().SetFloat("SCORE_!total_cumulative", 500);
    Prefs().SetFloat("DAY_scoreTotal", 20);
    // The round stands at 0 when the continue is taken, and a best of 3 is close enough for
    // "nearHigh" to pass.
    Prefs().SetFloat("SCORE_!total_high", 3);
    // Puts the round on floor 3, so "floorReached,3" passes and 4 fails.
    Events::NEW_FLOOR_STARTED.FireEvent(3);
    // Only the hat is reported, so "mbHatUnlocked" passes while "mbCharacterUnlocked" fails. This
    // has to precede the continue, as do the counts above, because that is when the triggers are
    // judged.
    Controller().OnMiscTrigger("SetHatUnlockedMB");
    Controller().OnContinue();

    for (size_t i = 0; i < std::size(cases); ++i) {
        // Status 2 means completed and waiting, 1 still open. The trigger text is printed on
        // failure because an index alone would not identify the row.
        EXPECT_EQ(Status(static_cast<int>(i)), cases[i].passes ? 2 : 1) << cases[i].triggers;
    }
    // The catalogue says so of "nobody".
    EXPECT_THAT(std::exchange(problems, {}),
                testing::ElementsAre("Could not retrieve skin with ref name!"));
}

}  // namespace
}  // namespace klomb
