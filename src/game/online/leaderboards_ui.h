#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Template;
class Text;

/// The game's own screen of the two boards, for a games service that has none: one board at a
/// time, best first, the player's own line marked. It shows what the service holds and nothing
/// else, so with the service of this machine the player is alone on it.
class LeaderboardsUI final : public Component {
public:
    Ref<Object> lineParent;      ///< where the lines of the board go, in rank order
    Asset<Template> linePrefab;  ///< with texts "#Rank", "#Name" and "#Score" and a "#Mine" mark
    Ref<Object> emptyNote;       ///< shown instead while the board has no line
    Ref<Text> caption;           ///< says what the board counts
    std::vector<std::string> captions;  ///< one a board

    static void Describe(Schema<LeaderboardsUI>& schema);
    /// Shows the lines of that board, read afresh.
    void ShowBoard(int boardID);

    /// Hundredths of a metre as metres with two decimals, exactly.
    static std::string FormatHundredths(int64_t hundredths);

private:
    std::vector<Ref<Object>> _lines;
};

}  // namespace klomb
