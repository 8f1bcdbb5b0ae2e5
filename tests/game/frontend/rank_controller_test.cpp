/*
 * Checks that looking up a rank by score agrees with the points each rank requires, including
 * scores below zero and ranks beyond the named ones.
 */
#include "game/frontend/round/rank_controller.h"

#include "support/booted_stage.h"

namespace klomb {
namespace {

TEST(Ranks, EachBeginsExactlyAtItsRequiredPoints) {
    BootedStage stage;
    const RankController& ranks = *stage.Spawn(R"("scenes/ranks")").Get<RankController>();
    for (int rank = 2; rank <= 13; ++rank) {
        const float points = ranks.GetRankRequiredPoints(rank);
        EXPECT_EQ(ranks.GetCurrentRankNumFromScore(points), rank);
        EXPECT_EQ(ranks.GetCurrentRankNumFromScore(points - 0.5f), rank - 1);
    }
    // NAN compares false with everything, yet must still give the lowest rank.
    for (const float score : {-5.0f, 0.0f, NAN})
        EXPECT_EQ(ranks.GetCurrentRankNumFromScore(score), 1);
    EXPECT_EQ(ranks.GetRankRequiredPoints(0), ranks.GetRankRequiredPoints(1));
    // Past rank 10 each rank adds 20000 points, so two more make 40000 and the name gains "+2".
    EXPECT_EQ(ranks.GetRankRequiredPoints(12), ranks.GetRankRequiredPoints(10) + 40000);
    EXPECT_EQ(ranks.GetRankName(12), ranks.GetRankName(10) + " +2");
}

}  // namespace
}  // namespace klomb
