#pragma once

#include "engine/scene/component.h"

namespace klomb {

struct Sprite;

/// A character's rank, which grows with the metres it has run in all. Ranks count from 1.
class RankController final : public Component {
public:
    struct SkinRank {
        std::string rankName;
        int requiredPoints = 0;
        Asset<Sprite> rankIcon;
        Color rankColor;

        static void Describe(Schema<SkinRank>& schema);
    };

    static constexpr int kNamedRanks = 10;

    std::vector<SkinRank> skinRanks;
    int postTenRankPointsPerRank = 20000;

    static void Describe(Schema<RankController>& schema);
    void Validate(const Json& where, const Reader&) const override;

    int GetCurrentRankNumFromScore(float cumulativeScore) const;
    float GetRankRequiredPoints(int rank) const;
    std::string GetRankName(int rank) const;
    Asset<Sprite> GetRankIcon(int rank) const { return Row(rank).rankIcon; }
    Color GetRankColor(int rank) const { return Row(rank).rankColor; }

private:
    /// The nearest row, for a rank that has none.
    const SkinRank& Row(int rank) const {
        return skinRanks.at(std::clamp(rank, 1, kNamedRanks) - 1);
    }
};

}  // namespace klomb
