/*
 * Opens the statistics screen over a prepared store and compares the texts it shows, covering
 * empty totals, shares, averages, durations and ties. Values are written through Prefs() before
 * the screen opens, as the texts are expected to reflect what is stored by then. One test skips
 * the screen and calls ReadStatsLines() directly, so that it can set the total app time exactly.
 * The last test covers the tabs and the log of time and visits.
 */
#include "game/frontend/menus/stats_panel.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

// The views point at string literals in the tables below, so they stay valid for as long as a
// table is read.
struct Shown {
    std::string_view line;  ///< the object's name, or "Trap/Part" for a text of a trap's row
    std::string_view text;
};

class StatsScreen : public PlayFixture {
protected:
    void Open() { Play("until LOAD_COMPLETE_START_GAME; wait 0.5; tap StatsButton; wait 0.5"); }

    Object& Screen() { return *GetScene().Find("Stats"); }
    std::string Text(std::string_view line) {
        // The type is written with its namespace because inside this class the plain name means
        // this method.
        return Screen().Find("#" + std::string(line))->Get<klomb::Text>()->text;
    }
    /// The text of a trap row's part, the rows being in the order of the trap kinds.
    std::string Row(int index, std::string_view part) {
        // The first five children of the content are not trap rows, so row 0 is child 5.
        const Object& row = Screen().Find("#TrapsPanel/Content")->Child(5 + index);
        return row.Find(part)->Get<klomb::Text>()->text;
    }
    int PanelsShown() {
        int shown = 0;
        // IsActive() adds 0 or 1, so the sum is the number of open panels; more than 1 would mean
        // overlapping tabs.
        for (const auto& panel : Screen().Get<StatsPanel>()->panels) shown += panel->IsActive();
        return shown;
    }
};

// With no deaths, gems or time the divisors are zero, and the shares and averages must come out as
// plain zeros.
TEST_F(StatsScreen, AnEmptyStoreShowsNoBestCharacterAndZeroForEveryShareOfNothing) {
    Open();
    for (const auto& [line, text] : std::initializer_list<Shown>{
             {"scoreHighSkinName", "(-)"},
             {"ScoreSkin", "(Norm)"},
             {"scoreCumuAvg", "0.00"},
             {"scoreCSAvg", "0.00"},
             {"pickupsGems", "0 (0%)"},
             {"missionsGems", "0 (0%)"},
             {"timeRoundsTotal", "00h:00m:00s (0%)"},
             {"timeAvgRound", "00h:00m:00s"},
             {"trapDeadliest", "NULL"},
         }) {
        EXPECT_EQ(Text(line), text) << line;
    }
    EXPECT_EQ(Row(0, "name"), "FloorSaw");
    EXPECT_EQ(Row(0, "killed"), "0    (0%)");
}

TEST_F(StatsScreen, AFullStoreShowsItsCountsSharesAndTimes) {
    Prefs().SetString("SCORE_!total_high_skinRef", "priya");
    Prefs().SetFloat("SCORE_!total_cumulative", 1234567.5f);
    // The divisor for both the average score, 1234567.5 / 10 = 123456.75, and a trap's share of
    // kills, 5 / 10 = 50%.
    Prefs().SetInt("STATS_totalDeaths", 10);
    Prefs().SetFloat("TIME_totalAppTime", 8000);
    Prefs().SetInt("STATS_AppBootCount", 4);  // and this launch makes five
    Prefs().SetInt("GEMS_totalCollected", 8);
    Prefs().SetInt("GEMS_sourcePickup", 1);  // 12.5 %: halves go away from zero
    Prefs().SetInt("GEMS_sourceMB", 7);
    // 26 hours are 93600 s, and the 184 s left over are 3 min 4 s; the hours run on past 24.
    Prefs().SetFloat("TIME_totalWalkTime", 93784);
    // Shark and Hammer tie on purpose, to settle which of the two is named the deadliest.
    Prefs().SetInt("TRAP_Shark_killedTotal", 5);
    Prefs().SetInt("TRAP_Hammer_killedTotal", 5);
    Prefs().SetInt("TRAP_Hammer_spawned", 1234567);
    Open();
    for (const auto& [line, text] : std::initializer_list<Shown>{
             {"scoreHighSkinName", "(Priya)"},
             {"scoreTotalCumu", "1234567.50"},
             {"scoreCumuAvg", "123456.75"},
             {"pickupsGems", "1 (13%)"},
             {"MBGems", "7 (88%)"},
             {"timeSneakTotal", "26h:03m:04s"},  // a day and more, in hours
             {"trapDeadliest", "Hammer"},        // the first declared of two equal
         }) {
        EXPECT_EQ(Text(line), text) << line;
    }
    // 8000 s over five launches is 1600 s, or 26 min 40 s. The last digit is left open because
    // this launch adds some time of its own.
    EXPECT_THAT(Text("timeAvgSession"), testing::StartsWith("00h:26m:4"));
    EXPECT_EQ(Row(1, "spawned"), "1234567");
    EXPECT_EQ(Row(1, "killed"), "5    (50%)");
}

// Time shares round differently from the gem shares above, where 12.5 becomes 13.
TEST_F(StatsScreen, RoundsATimeShareHalfToEven) {
    Play("until LOAD_COMPLETE_START_GAME");
    // Set after the launch, whose own time would otherwise count.
    Prefs().SetFloat("TIME_totalAppTime", 8000);
    // 1000 / 8000 is 12.5 % and goes down to 12, while 1080 / 8000 is 13.5 % and goes up to 14.
    // Both are needed: rounding halves up would give 13 and 14, cutting them off 12 and 13.
    Prefs().SetFloat("TIME_menuSkins", 1000);  // 12.5 %
    Prefs().SetFloat("TIME_menuBox", 1080);    // 13.5 %
    const auto& characters = *GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    std::map<std::string_view, std::string> shown;
    for (auto& [line, text] : ReadStatsLines(Store(), characters.GetCurrentSkin(), nullptr)) {
        shown[line] = text;
    }
    EXPECT_EQ(shown["timeMenuSkins"], "00h:16m:40s (12%)");
    EXPECT_EQ(shown["timeMenuBoxes"], "00h:18m:00s (14%)");
}

TEST_F(StatsScreen, ShowsOneTabAtATimeAndTheBackKeyLeavesItHavingLoggedItsTime) {
    Open();
    EXPECT_EQ(PanelsShown(), 1);
    EXPECT_TRUE(Screen().Find("#ScorePanel")->IsActive());
    Play("tap TimeTab; wait 0.2");
    EXPECT_EQ(PanelsShown(), 1);
    EXPECT_TRUE(Screen().Find("#TimePanel")->IsActive());

    Play("wait 1; back; wait 0.5");
    EXPECT_FALSE(Screen().IsActive());
    // Menu 4 is this screen. The scripted waits add up to well over a second, so a lower bound is
    // enough and exact frame timing does not matter.
    EXPECT_GT(Store().GetMenuTime(4), 1.0f);
    EXPECT_EQ(Store().GetUIScreenVisits(4), 1);
    Play("tap StatsButton; wait 0.5");
    // The time tab was open on leaving, so this shows that reopening starts at the score again.
    EXPECT_TRUE(Screen().Find("#ScorePanel")->IsActive());
    // The count shown is of visits already ended; the one under way is not in it.
    EXPECT_EQ(Text("statsScreenVisits"), "1");
}

}  // namespace
}  // namespace klomb
