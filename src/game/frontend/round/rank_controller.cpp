/*
 * Turns a cumulative score into a rank, and a rank into its name, points, icon and color. Ten rows
 * cover ranks 1 to 10; beyond them each rank costs the same number of points and borrows the tenth
 * row. The lookups rely on what Validate enforces: ten rows that never fall in points, and a
 * positive step to divide by.
 */
#include "game/frontend/round/rank_controller.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"

namespace klomb {

void RankController::SkinRank::Describe(Schema<SkinRank>& schema) {
    schema.Required("rankName", &SkinRank::rankName);
    schema.Required("requiredPoints", &SkinRank::requiredPoints);
    schema.Field("rankIcon", &SkinRank::rankIcon);
    schema.Field("rankColor", &SkinRank::rankColor);
}

void RankController::Describe(Schema<RankController>& schema) {
    schema.Required("skinRanks", &RankController::skinRanks);
    schema.Field("postTenRankPointsPerRank", &RankController::postTenRankPointsPerRank);
}

void RankController::Validate(const Json& where, const Reader&) const {
    if (skinRanks.size() != kNamedRanks) where.Fail("there must be ten ranks");
    if (!std::ranges::is_sorted(skinRanks, {}, &SkinRank::requiredPoints) ||
        postTenRankPointsPerRank <= 0) {
        where.Fail("the points that ranks require must rise");
    }
}

int RankController::GetCurrentRankNumFromScore(float cumulativeScore) const {
    // With row 10 at 100000 and 20000 a rank, a score of 145000 is 45000 beyond; 2.25 is cut to 2,
    // which gives rank 12.
    const double beyond = static_cast<double>(cumulativeScore) - Row(kNamedRanks).requiredPoints;
    if (beyond >= 0) {
        constexpr double kMostRanks = 1e6;  // keeps an absurd saved total within an int
        return kNamedRanks +
               static_cast<int>(std::min(beyond / postTenRankPointsPerRank, kMostRanks));
    }
    // Searches downwards so that the highest rank reached wins. A score below even the first row
    // still gets rank 1.
    for (int rank = kNamedRanks - 1; rank > 1; --rank) {
        if (cumulativeScore >= Row(rank).requiredPoints) return rank;
    }
    return 1;
}

float RankController::GetRankRequiredPoints(int rank) const {
    // This is 0 up to rank 10, so a named rank returns just its row's points.
    const double beyond = std::max(rank - kNamedRanks, 0);
    return static_cast<float>(Row(rank).requiredPoints + beyond * postTenRankPointsPerRank);
}

std::string RankController::GetRankName(int rank) const {
    if (rank <= kNamedRanks) return Row(rank).rankName;
    return fmt::format("{} +{}", Row(rank).rankName, rank - kNamedRanks);
}

}  // namespace klomb
