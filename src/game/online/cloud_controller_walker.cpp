// Every answer of 200 goes through one walker, which dispatches by key. Answers come from the
// network, so what is read is bounded and what is of the wrong kind is passed over.

#include <fmt/format.h>

#include "base/log.h"
#include "game/core/events.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/online/cloud_controller.h"
#include "game/online/leader_board_controller.h"

namespace klomb {
namespace {

/// Far more than the missions ever take. The reader also refuses nesting beyond 64 levels.
constexpr size_t kMostAnswerBytes = 1u << 20;
constexpr size_t kMostIdLetters = 128;

constexpr std::string_view kMissionPrefix = "MISSION";
constexpr size_t kMissionKeyLetters = 10;

std::optional<Json> ReadAnswer(std::string_view body) {
    if (body.size() > kMostAnswerBytes) return std::nullopt;
    try {
        return Json::Parse(body, "answer");
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// An id goes into a link, so it holds only letters, digits, "-" and "_".
bool IsShareableId(std::string_view id) {
    if (id.empty() || id.size() > kMostIdLetters) return false;
    return std::ranges::all_of(id, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
    });
}

}  // namespace

void CloudController::WalkAnswer(std::string_view body, bool isUpload) {
    const std::optional<Json> answer = ReadAnswer(body);
    if (!answer) {
        if (postDebug) LogInfo("The answer is no JSON, or too large");
        return;
    }
    _shareOnId = isUpload;
    accessData(*answer);
    _shareOnId = false;
}

void CloudController::accessData(const Json& obj) {
    // A list and a single value hold nothing for the game.
    if (!obj.IsObject()) return;
    for (const auto& [key, value] : obj.AsObject()) {
        if (key.size() == kMissionKeyLetters && key.starts_with(kMissionPrefix)) {
            m_MissionController->ParseCloudMission(value);
        } else if (key == "ZEDRIKCORE") {
            m_LeaderboardController->ParseZedrikScore(value);
        } else if (key == "id") {
            TakeUploadId(value);
        } else {
            accessData(value);
        }
    }
    Events::AWS_CONNECTION_STATUS.FireEvent(true);
    m_MissionController->CloudMissionsPostload();
}

void CloudController::TakeUploadId(const Json& value) {
    if (!_shareOnId || !value.IsString() || !IsShareableId(value.AsString())) return;
    _shareOnId = false;
    const std::string& id = value.AsString();
    if (_keptHere) {
        m_UploadFile = KeptReplays().PathOf(id).string();
        m_ShareURL.clear();
    } else {
        m_ShareURL = fmt::format("http://{}/gifs/klomb-ind-{}", _publicHost, id);
    }
    ShareURL(m_ShareURL);
}

}  // namespace klomb
