#pragma once

#include <string_view>

#include "game/frontend/missions/mission_controller.h"

namespace klomb {

/// A definition's category code: "0" daily, "1" score, "2" characters, "3" gems, "4" wild card,
/// "5" events. Any other logs an error and gives RoundScore.
MissionController::MissionType MissionTypeFromCode(std::string_view code);
/// "gems", "mysteryBoxes", "skin", "other" or "hat". Any other logs an error and gives Gems.
MissionController::MissionReward MissionRewardFromWord(std::string_view word);

}  // namespace klomb
