/*
 * Plays the real game through scripts of taps and waits, and checks what reaches the leaderboards:
 * scores in hundredths of a metre, the identity of player and installation, the boards screen and
 * the sign-in. Results are read from the service, the saved data and the texts on screen. Board 0
 * holds the best run and board 1 the character's running total. ToHundredths is tested alone
 * first, as later tests use it to work out what they expect.
 */
#include <cmath>
#include <limits>

#include "base/json.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/save_data_controller.h"
#include "game/online/leader_board_controller.h"
#include "game/online/leaderboards_ui.h"
#include "platform/games_service.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(LeaderBoardControllerTest, CountsHundredthsOfAMetreTruncatedInSixtyFourBits) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // 123.456 m is 12345.6 hundredths and becomes 12345; 3.0e7 m is 3,000,000,000, above the
    // 32-bit limit of 2,147,483,647. Converting NaN or a float beyond the integer's range is
    // undefined in C++, so those inputs need an answer of their own: 0 and the largest value.
    for (const auto& [metres, hundredths] : std::initializer_list<std::pair<float, int64_t>>{
             {123.456f, 12345},        // truncated, not rounded
             {0.999f, 99},             //
             {-1.005f, -100},          // towards zero
             {3.0e7f, 3'000'000'000},  // a total beyond what 32 bits hold
             {1.0e30f, kMost},         // held at the largest
             {std::nanf(""), 0},       //
         }) {
        EXPECT_EQ(LeaderBoardController::ToHundredths(metres), hundredths) << metres;
    }
}

/// The real game, whose runner passes through everything and dies when told to.
class Boards : public PlayFixture {
protected:
    Boards() {
        PassThroughEverything();
        // A huge total completes missions, whose first-time note would cover the menu.
        Prefs().SetInt("TUT_MissionsHasBeenPrompted", 1);
    }

    // Looked up on each call, so a test can go on using it after Relaunch.
    LeaderBoardController& Controller() { return *Leaderboards(); }
    const CharacterInstance& Skin() { return Characters(GetScene()).GetCurrentSkin(); }
    /// The board's lines, as the service keeps them.
    std::vector<BoardScore> Board(int id) {
        // The callback fills this local by reference, so Board counts on LoadScores answering
        // before it returns.
        std::vector<BoardScore> best;
        GetScene().Service<GamesService>().LoadScores(
            Controller().GPGS_LeaderboardNames.at(id), 10,
            [&](std::vector<BoardScore> lines) { best = std::move(lines); });
        return best;
    }
    void RunAndDie(float seconds) {
        // Has to begin at the main menu, where StartButton is. The method ends after the tally,
        // from where callers tap HomeButton to get back.
        Play("wait 3; tap StartButton; until CONTROL_STARTED");
        Play(fmt::format("wait {}", seconds));
        StrikeDown();
        Play("wait 1; tap 360,640; until AUDIO_TALLY_END; wait 0.5");
    }
    bool BoardShown() { return GetScene().Find("Leaderboards")->IsActive(); }
};

TEST_F(Boards, ARunPostsItsBestAndTheCharactersHugeTotalInHundredths) {
    Play("until LOAD_COMPLETE_START_GAME");
    // Near 3.0e7 a float moves in steps of 2 m, so the expected total is read back from the store
    // after the run instead of being summed here.
    Prefs().SetFloat(fmt::format("SCORE_{}_cumulative", Skin().refName), 3.0e7f);
    RunAndDie(8);
    const float best = Store().GetScoreTotalHigh();
    // Keeps the checks below from passing on a run that scored nothing.
    ASSERT_GT(best, 10);
    const float total = Store().GetScoreSkinCumulative(Skin());
    ASSERT_THAT(Board(0), SizeIs(1));
    EXPECT_EQ(Board(0)[0].score, LeaderBoardController::ToHundredths(best));
    ASSERT_THAT(Board(1), SizeIs(1));
    EXPECT_EQ(Board(1)[0].score, LeaderBoardController::ToHundredths(total));
    EXPECT_GT(Board(1)[0].score, std::numeric_limits<int32_t>::max());

    // A shorter run leaves the best run as it was.
    Play("tap HomeButton; until MAIN_MENU_RETURN");
    RunAndDie(1);
    EXPECT_EQ(Board(0)[0].score, LeaderBoardController::ToHundredths(best));
}

TEST_F(Boards, TheSignInAndTheInstallationKeepTheirIdentityOverARelaunch) {
    Play("until LOAD_COMPLETE_START_GAME");
    const std::string install = Controller().INSTALL_ID;
    const std::string player = Controller().PlayerId();
    EXPECT_THAT(install, testing::MatchesRegex(
                             "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_TRUE(Controller().isAuthed);
    EXPECT_FALSE(player.empty());

    // The saved preferences and the sign-in must outlast this; a controller that drew a new id at
    // each start would fail below.
    Relaunch();
    Play("until LOAD_COMPLETE_START_GAME");
    EXPECT_EQ(Controller().INSTALL_ID, install);
    EXPECT_EQ(Prefs().GetString("INSTALL_ID"), install);
    EXPECT_EQ(Prefs().GetInt("hasInit"), 1);
    EXPECT_TRUE(Controller().isAuthed);
    EXPECT_EQ(Controller().PlayerId(), player);
}

TEST_F(Boards, TheButtonOpensTheBoardsAndTheBackKeyLeavesThemHavingLoggedTheVisit) {
    Play("until LOAD_COMPLETE_START_GAME; wait 0.5; tap LeaderboardButton; wait 0.6");
    ASSERT_TRUE(BoardShown());
    EXPECT_EQ(Playing("high_score"), 1);  // the records arrive with a fanfare
    EXPECT_THAT(Texts(), Contains("Nobody on this board yet. Clock in and set the mark!"));
    Play("wait 1; back; wait 0.5");
    EXPECT_FALSE(BoardShown());
    // Index 2 is the boards screen. It stayed open through waits of 0.6 and 1 seconds, so more
    // than one second must be logged.
    EXPECT_GT(Store().GetMenuTime(2), 1.0f);
    EXPECT_EQ(Store().GetUIScreenVisits(2), 1);

    RunAndDie(6);
    Play("tap HomeButton; until MAIN_MENU_RETURN; wait 0.5; tap LeaderboardButton; wait 0.6");
    ASSERT_TRUE(BoardShown());
    const std::vector<std::string> texts = Texts();
    EXPECT_THAT(texts, Not(Contains("Nobody on this board yet. Clock in and set the mark!")));
    EXPECT_THAT(texts, Contains("You"));
    // Built from the stored best with the screen's own formatter, so the check holds whatever
    // distance the run reached.
    EXPECT_THAT(texts,
                Contains(LeaderboardsUI::FormatHundredths(
                             LeaderBoardController::ToHundredths(Store().GetScoreTotalHigh())) +
                         " m"));
    EXPECT_TRUE(GetScene().Find("Leaderboards")->Find("#Mine")->IsActive());
    Play("back; wait 0.5");
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(Store().GetUIScreenVisits(2), 2);
}

TEST_F(Boards, TakesTheGuestsRecordFromTheCloudsAnswerAndPassesOverAWrongKind) {
    Play("until LOAD_COMPLETE_START_GAME");
    EXPECT_EQ(Store().GetScoreZedrikHigh(), 0);
    // The cases share one store and run in order, so a repeated 512.5 means the answer was passed
    // over: a string, a number too large for a float, an array instead of an object. The final 2
    // replaces the higher 512.5, so the answer is taken as it comes, not as a maximum.
    for (const auto& [answer, metres] : std::initializer_list<std::pair<std::string_view, float>>{
             {R"({"score": 512.5})", 512.5f},
             {R"({"score": "9000"})", 512.5f},
             {R"({"score": 1e60, "other": 3})", 512.5f},
             {R"([{"score": 7}])", 512.5f},
             {R"({"score": 1, "score": 2})", 2},  // the last one counts
         }) {
        Controller().ParseZedrikScore(Json::Parse(answer, "answer"));
        EXPECT_EQ(Store().GetScoreZedrikHigh(), metres) << answer;
    }
}

TEST_F(Boards, SignedOutTheFirstPressSignsInAndOnlyTheNextOpensTheBoards) {
    Play("until LOAD_COMPLETE_START_GAME");
    // Being signed out carries over the relaunch, so the game starts without a sign-in and the
    // first press has one to make.
    GetScene().Service<GamesService>().SignOut();
    Relaunch();
    Play("until LOAD_COMPLETE_START_GAME; wait 0.5");
    EXPECT_FALSE(Controller().isAuthed);
    Play("tap LeaderboardButton; wait 0.6");
    EXPECT_FALSE(BoardShown());
    EXPECT_TRUE(Controller().isAuthed);
    Play("tap LeaderboardButton; wait 0.6");
    EXPECT_TRUE(BoardShown());
}

}  // namespace
}  // namespace klomb
