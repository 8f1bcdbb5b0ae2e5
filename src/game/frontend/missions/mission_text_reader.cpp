// The authored form: records that begin at a "*", one field a line.
//
//   *
//   12|Paper Cut
//   Die by a %0
//   1,gems,50
//   deathTrap,%0.%1
//   onTrapKillLogged
//   -,true
//   randTrap|#rand/1,4

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/missions/mission_words.h"

namespace klomb {
namespace {

constexpr int kRecordLines = 8;  ///< the "*" line and seven fields

std::vector<std::string> Fields(std::string_view line, char separator) {
    std::vector<std::string> fields = Split(line, separator);
    for (std::string& field : fields) field = std::string(Trim(field));
    return fields;
}

}  // namespace

void MissionController::ReadTextMissions(std::string_view text) {
    const std::vector<std::string> records = Split(text, '*');
    // Part 0 is whatever stands before the first "*" and is no record. An asterisk anywhere else
    // begins a new record, so titles and descriptions cannot hold one.
    for (size_t i = 1; i < records.size(); ++i) {
        if (std::optional<Mission> mission = ReadTextRecord(records[i])) AddDefinition(*mission);
    }
}

std::optional<MissionController::Mission> MissionController::ReadTextRecord(
    std::string_view record) {
    std::vector<std::string> lines = Split(record, '\n');
    for (std::string& line : lines) {
        // Drops the carriage return of Windows line ends, which would otherwise stay at the end of
        // the title and description.
        if (line.ends_with('\r')) line.pop_back();
    }
    const auto reject = [&](std::string_view problem) {
        const std::string_view first = lines.size() > 1 ? lines[1] : lines[0];
        LogWarning(fmt::format("Mission record \"{}\" left out: {}", Trim(first), problem));
        return std::nullopt;
    };
    if (std::ssize(lines) < kRecordLines) return reject("it has fewer than seven lines");

    const size_t bar = lines[1].find('|');
    // Without a bar, substr takes the whole line; the test below then rejects the record whatever
    // was parsed.
    const std::optional<int> id = ParseInt(lines[1].substr(0, bar));
    if (bar == std::string::npos || !id) return reject("its first line is no \"id|title\"");
    Mission mission;
    mission.missionRefID = *id;
    // The fill calls below are given only text, so this mission's values must be ready before
    // them.
    if (!LoadConditionalValues(*id, Trim(lines[7]))) return reject("a conditional key is broken");
    const int saved = Store().GetMissionStatus(*id);

    mission.missionTitle = FillText(lines[1].substr(bar + 1));
    mission.missionDescription = FillText(lines[2]);
    const std::vector<std::string> reward = Fields(lines[3], ',');
    if (reward.size() < 2) return reject("its third line is no \"type,reward,data\"");
    mission.type = MissionTypeFromCode(reward[0]);
    mission.rewardType = MissionRewardFromWord(reward[1]);
    if (reward.size() > 2) mission.rewardData = reward[2];

    for (const std::string& trigger : Fields(lines[4], '|')) {
        if (trigger.empty()) continue;
        const size_t comma = trigger.find(',');
        mission.missionsTriggers.emplace_back(Trim(trigger.substr(0, comma)));
        // A trigger without a comma gets an empty requirement, so that both lists keep the same
        // indices. Only the first comma splits: a later one stays in the requirement.
        mission.triggerReqs.push_back(
            comma == std::string::npos ? "" : FillRequirement(Trim(trigger.substr(comma + 1))));
    }
    for (const std::string& period : Fields(lines[5], ',')) {
        if (!period.empty()) mission.checkPeriods.push_back(period);
    }

    const std::vector<std::string> flags = Fields(lines[6], ',');
    // "-,true" keeps the record. Another second flag drops it without a warning, unlike the
    // rejects above.
    if (flags.size() < 2 || flags[1] != "true") return std::nullopt;
    // A saved 0 becomes 1, so a mission read from text is never hidden; a saved 2 or 3 survives a
    // reload unless missions are tested as new.
    mission.missionStatus = doTestMissionsAsNew || saved == 0 ? 1 : saved;
    return mission;
}

}  // namespace klomb
