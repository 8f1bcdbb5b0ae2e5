/*
 * Fills a list of line objects with the scores that the leader board controller reads for one
 * board. ShowBoard drops the lines of the last call, asks for the scores afresh, spawns a line for
 * each in the order given and remembers it for the next call to remove. With no controller the
 * board counts as empty and the note shows.
 */
#include "game/online/leaderboards_ui.h"

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/online/leader_board_controller.h"

namespace klomb {

void LeaderboardsUI::Describe(Schema<LeaderboardsUI>& schema) {
    schema.Required("lineParent", &LeaderboardsUI::lineParent);
    schema.Required("linePrefab", &LeaderboardsUI::linePrefab);
    schema.Required("emptyNote", &LeaderboardsUI::emptyNote);
    schema.Required("caption", &LeaderboardsUI::caption);
    schema.Field("captions", &LeaderboardsUI::captions);
    schema.Method("ShowBoard", &LeaderboardsUI::ShowBoard);
}

std::string LeaderboardsUI::FormatHundredths(int64_t hundredths) {
    // Negated as unsigned, so that even the lowest int64_t has a size. The sign is written apart
    // because whole metres can be zero: -5 gives "-0.05", 12345 gives "123.45".
    const uint64_t size = hundredths < 0 ? 0 - static_cast<uint64_t>(hundredths) : hundredths;
    return fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", size / 100, size % 100);
}

void LeaderboardsUI::ShowBoard(int boardID) {
    for (const auto& line : _lines) {
        line->SetActive(false);  // gone from this frame's picture already
        line->Destroy();
    }
    _lines.clear();
    // An id without a caption leaves the former text standing.
    if (boardID >= 0 && boardID < std::ssize(captions)) caption->text = captions[boardID];

    LeaderBoardController* boards = Leaderboards();
    static const std::vector<LeaderBoardController::LeaderboardStruct> kNone;
    const auto& best = boards ? boards->GetScores(boardID) : kNone;
    const std::string player = boards ? boards->PlayerId() : "";
    for (const auto& score : best) {
        Object& line = GetScene().Spawn(linePrefab, *lineParent);
        line.Find("#Rank")->Get<Text>()->text = std::to_string(score.sRank);
        line.Find("#Name")->Get<Text>()->text = score.sUserName;
        line.Find("#Score")->Get<Text>()->text = FormatHundredths(score.sScoreInt) + " m";
        // Without the first test, a player with no identifier would match lines that carry none.
        line.Find("#Mine")->SetActive(!player.empty() && score.sUserID == player);
        _lines.push_back(line);
    }
    emptyNote->SetActive(best.empty());
}

}  // namespace klomb
