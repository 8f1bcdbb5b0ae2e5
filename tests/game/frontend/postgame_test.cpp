/*
 * Plays a round up to a death and checks what follows: the score tally, the ranks gained and the
 * offer to continue. The distance is set directly instead of being run, and short waits let the
 * game take it in before the next event.
 */
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/round/rank_controller.h"
#include "game/frontend/round/score.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::SizeIs;

/// A run that has just passed the lobby door.
class RoundEnd : public PlayFixture {
protected:
    void SetUp() override {
        Play("until LOAD_COMPLETE_START_GAME; wait 3; tap StartButton; until CONTROL_STARTED");
    }

    Score& GetScore() { return *GetScene().Find<Score>(objects::kScoreController); }

    /// Dies with about that score, and waits until a tap counts.
    void DieAt(float metres) {
        GetScore().SetContinueScore(metres);
        Play("wait 0.05");
        Events::PLAYER_KILLED.FireEvent();
        Play("wait 1");
    }
};

TEST_F(RoundEnd, ASkippedRollGainsEveryRankEarnedAndNoMore) {
    const RankController& ranks = *GetScene().Find<RankController>(objects::kScoreController);
    // Ten points short of rank 7, so ranks 2 to 6 are earned and 7 is not.
    DieAt(ranks.GetRankRequiredPoints(7) - 10);
    // So fast that its last step overshoots the next rank.
    GameController::Instance()->scoreScreenRollRate = 1000;
    // The first tap moves on to the tally and the second skips it while it rolls.
    Play("tap 360,100; until AUDIO_TALLY_BEGIN; tap 360,100; wait 1");

    EXPECT_EQ(Store().GetUIScoreSkips(), 1);
    // The comparison yields 1 or 0: one gain each for ranks 2 to 6, none for 7.
    for (int rank = 2; rank <= 7; ++rank) EXPECT_EQ(Store().GetRankUpsUniqueNum(rank), rank < 7);
}

TEST_F(RoundEnd, AContinueIsOfferedOnceAndCannotBeForcedShut) {
    Events::GEMS_COLLECTED.FireEvent(500, gem_source::kPickup);
    GetScore().SetContinueScore(150);
    Play("wait 0.05");
    Events::NEW_FLOOR_STARTED.FireEvent(3);
    // Kept because the continue must resume from the door, not from the 180 of the death.
    const float atDoor = GetScore().GetCurrentRawDistance();
    DieAt(180);
    Play("tap 360,100; wait 1");
    EXPECT_THAT(Texts(), Contains(fmt::format("FLOOR 3 • {} M", FormatFixed(atDoor, 2))));
    // While the offer is open, a forced end must not finish the round.
    Events::ROUND_ENDED_FORCED.FireEvent();
    EXPECT_THAT(Fired("ROUND_ENDED"), SizeIs(0));

    Play("tap ContinueGemsButton; until CONTROL_STARTED; wait 0.05");
    // The continue costs 300 of the 500 gems.
    EXPECT_EQ(Store().GetGemsCurrentUsable(), 200);
    EXPECT_EQ(Fired("NEW_FLOOR_STARTED").back(), "3");
    EXPECT_NEAR(GetScore().GetCurrentRawDistance(), atDoor, 1);

    DieAt(atDoor);
    Play("tap 360,100; wait 1");
    // This second death brings no new offer, so the same event now goes through.
    Events::ROUND_ENDED_FORCED.FireEvent();
    EXPECT_THAT(Fired("POSTSCORE_BEGIN"), SizeIs(1));
    EXPECT_EQ(Fired("SET_STARTING_FLOOR").back(), "1");
}

}  // namespace
}  // namespace klomb
