/*
 * Turns the strings of a mission definition into the controller's enums by a linear search through
 * a small constant table. Matches are exact, so "Gems" or "00" finds no row and ends in the logged
 * fallback.
 */
#include "game/frontend/missions/mission_words.h"

#include "base/log.h"

namespace klomb {

MissionController::MissionType MissionTypeFromCode(std::string_view code) {
    using Type = MissionController::MissionType;
    static constexpr std::pair<std::string_view, Type> kCodes[]{
        {"0", Type::Timed}, {"1", Type::RoundScore},    {"2", Type::Characters},
        {"3", Type::Gems},  {"4", Type::Miscellaneous}, {"5", Type::Event},
    };
    for (const auto& [written, type] : kCodes) {
        if (written == code) return type;
    }
    // The search fell through. After logging, a usable value still goes back, so the caller can't
    // tell this fallback from a genuine "1".
    LogError("MISSION TYPE NOT FOUND! :(");
    return Type::RoundScore;
}

MissionController::MissionReward MissionRewardFromWord(std::string_view word) {
    using Reward = MissionController::MissionReward;
    static constexpr std::pair<std::string_view, Reward> kWords[]{
        {"gems", Reward::Gems}, {"mysteryBoxes", Reward::MysteryBoxes},
        {"skin", Reward::Skin}, {"other", Reward::Other},
        {"hat", Reward::Hat},
    };
    for (const auto& [written, reward] : kWords) {
        if (written == word) return reward;
    }
    LogError("MISSION REWARD TYPE NOT FOUND! :(");
    return Reward::Gems;
}

}  // namespace klomb
