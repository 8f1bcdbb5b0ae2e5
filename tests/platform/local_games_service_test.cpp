/*
 * Checks a leaderboard service that keeps its scores in a folder on disk. The helpers turn its
 * callbacks into return values, which works because the service answers before the call returns. A
 * relaunch is played by letting one service go out of scope and building another on the same
 * folder, so whatever the second one knows was stored by the first.
 */
#include "platform/local_games_service.h"

#include <fstream>

#include <gmock/gmock.h>

#include "base/log.h"

#include "platform/temp_folder.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(Line, rank, score, "") {
    return arg.rank == rank && arg.score == score;
}

class LocalGamesServiceTest : public testing::Test {
protected:
    static bool SignInSilently(GamesService& games) {
        // Starts as false, so a callback that never runs counts as a refusal.
        bool answer = false;
        games.SignInSilently([&](bool success) { answer = success; });
        return answer;
    }
    static bool Report(GamesService& games, std::string_view board, int64_t score) {
        bool answer = false;
        games.ReportScore(board, score, [&](bool success) { answer = success; });
        return answer;
    }
    static std::vector<BoardScore> Best(GamesService& games, std::string_view board) {
        std::vector<BoardScore> best;
        // Asks for up to ten lines although one is expected, so that a board holding several
        // scores of the same player would show.
        games.LoadScores(board, 10,
                         [&](std::vector<BoardScore> lines) { best = std::move(lines); });
        return best;
    }

    TempFolder folder;
    LogCapture quiet{[](LogLevel, std::string_view) {}};
};

TEST_F(LocalGamesServiceTest, KeepsThePlayersBestOnEachBoardAcrossLaunches) {
    constexpr int64_t kHuge = 5'000'000'000'000;  // beyond 32 bits
    std::string player;
    {
        LocalGamesService games(folder.Path());
        EXPECT_FALSE(Report(games, "run", 100)) << "nobody is signed in yet";
        ASSERT_TRUE(SignInSilently(games));
        player = games.PlayerId();
        EXPECT_THAT(Best(games, "run"), IsEmpty());
        // The best score is neither first nor last, so keeping just one end of the list would
        // fail. A score below the best is still reported as a success.
        for (const int64_t score : {500, 300, 700, 650}) EXPECT_TRUE(Report(games, "run", score));
        EXPECT_TRUE(Report(games, "distance", kHuge));
    }
    LocalGamesService games(folder.Path());
    ASSERT_TRUE(SignInSilently(games));
    EXPECT_EQ(games.PlayerId(), player);
    EXPECT_THAT(Best(games, "run"), ElementsAre(Line(1, 700)));
    EXPECT_THAT(Best(games, "distance"), ElementsAre(Line(1, kHuge)));
    EXPECT_EQ(Best(games, "run")[0].player, player);
    EXPECT_EQ(Best(games, "run")[0].name, "You");
    EXPECT_THAT(Best(games, "other"), IsEmpty());
}

TEST_F(LocalGamesServiceTest, ASignOutHoldsOverARelaunchUntilThePlayerSignsInAgain) {
    std::string player;
    {
        LocalGamesService games(folder.Path());
        ASSERT_TRUE(SignInSilently(games));
        player = games.PlayerId();
        EXPECT_TRUE(Report(games, "run", 42));
        games.SignOut();
        EXPECT_FALSE(games.IsSignedIn());
        // The refused 9000 must leave no trace: after the relaunch the board still shows 42.
        EXPECT_FALSE(Report(games, "run", 9000));
    }
    LocalGamesService games(folder.Path());
    // The sign-out was stored, so the silent way fails and the board reads as empty. SignIn below
    // brings back the same player id and score.
    EXPECT_FALSE(SignInSilently(games));
    EXPECT_THAT(Best(games, "run"), IsEmpty());
    bool answer = false;
    games.SignIn([&](bool success) { answer = success; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(games.PlayerId(), player);
    EXPECT_THAT(Best(games, "run"), ElementsAre(Line(1, 42)));
}

TEST_F(LocalGamesServiceTest, SetsAnUnreadableFileAsideAndBeginsAgain) {
    // One file has no SQLite header, the other has the 16-byte header and nothing after it. In the
    // second round the name boards.db.unreadable is already taken by the first, and the service
    // must start afresh all the same.
    for (const std::string& bytes :
         {std::string(4096, 'x'), std::string("SQLite format 3\0", 16)}) {
        std::ofstream(folder.Path() / "boards.db", std::ios::binary | std::ios::trunc) << bytes;
        LocalGamesService games(folder.Path());
        ASSERT_TRUE(SignInSilently(games));
        EXPECT_TRUE(Report(games, "run", 12));
        EXPECT_THAT(Best(games, "run"), ElementsAre(Line(1, 12)));
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "boards.db.unreadable"));
    }
}

}  // namespace
}  // namespace klomb
