// The cloud's form: one JSON object a mission, read key by key in the order written, so that
// "id" and "conditionalData" come before the texts that use them.

#include <cmath>

#include <fmt/ranges.h>

#include "base/log.h"
#include "base/text.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/missions/mission_words.h"

namespace klomb {
namespace {

// Keys outside this list, other than "id", are skipped before their value is looked at, so an
// unknown key of any kind cannot reject a mission.
constexpr std::string_view kReadKeys[]{"title",        "description", "category",
                                       "rewardType",   "rewardData",  "triggers",
                                       "checkPeriods", "visible",     "conditionalData"};

/// A string without its double quotes, or a number as written; nothing for another kind.
std::optional<std::string> TextOf(const Json& value) {
    if (value.IsString()) return ReplaceAll(value.AsString(), "\"", "");
    if (!value.IsNumber()) return std::nullopt;
    const double number = value.AsDouble();
    // Whole numbers print without fraction or exponent: 20.0 gives "20", while 2.5 stays "2.5".
    // Below the bound a double holds whole numbers exactly and the cast cannot overflow.
    if (number == std::floor(number) && std::abs(number) < 1e15) {
        return fmt::format("{}", static_cast<long long>(number));
    }
    return fmt::format("{}", number);
}

// Narrower than TextOf on purpose of the plain text keys: a number given as a title yields
// nothing, and the mission is rejected.
std::optional<std::string> StringOf(const Json& value) {
    return value.IsString() ? TextOf(value) : std::nullopt;
}

}  // namespace

void MissionController::ParseCloudMission(const Json& mission) {
    // With text missions in use, Load has already finished the list, so a cloud answer must not
    // add to it.
    if (overrideWithTextMissions) return;
    _cloudMissions.push_back(mission);
    if (std::optional<Mission> read = ReadCloudMission(mission)) AddDefinition(*read);
}

// To be called after the last ParseCloudMission: a mission added later would be in no tab and no
// check list.
void MissionController::CloudMissionsPostload() {
    if (!overrideWithTextMissions) SetMissionsAfterLoading();
}

// The optional is both result and error state. A rejection empties it, and every later use of the
// mission depends on leaving the loop at that point.
std::optional<MissionController::Mission> MissionController::ReadCloudMission(const Json& object) {
    std::optional<Mission> mission(std::in_place);
    bool hasId = false;
    const auto reject = [&](std::string_view key, std::string_view problem) {
        // Logged before the reset, because the message reads the id from the mission. For the same
        // reason a mission can be rejected only once.
        LogWarning(fmt::format("Cloud mission {} left out: \"{}\" {}", mission->missionRefID, key,
                               problem));
        mission.reset();
    };
    if (!object.IsObject()) {
        reject("", "is no object");
        return mission;
    }
    for (const auto& [key, value] : object.AsObject()) {
        std::optional<std::string> text = StringOf(value);
        if (key == "id") {
            // The limit keeps the cast to int defined: 3.5 and 3000000000 are both refused.
            if (!value.IsNumber() || value.AsDouble() != std::floor(value.AsDouble()) ||
                std::abs(value.AsDouble()) > 2147483647.0) {
                reject(key, "is no whole number");
                break;
            }
            hasId = true;
            mission->missionRefID = static_cast<int>(value.AsDouble());
            // The stored status has to be in place before "visible" is read, which tests it and
            // may raise it.
            mission->missionStatus = Store().GetMissionStatus(mission->missionRefID);
        } else if (std::ranges::find(kReadKeys, key) == std::end(kReadKeys)) {
            continue;  // "minimumReqVer" and keys of later versions
        } else if (key == "triggers") {
            if (!value.IsObject()) {
                reject(key, "is no object");
                break;
            }
            for (const auto& [trigger, requirement] : value.AsObject()) {
                const std::optional<std::string> wanted = TextOf(requirement);
                if (!wanted) {
                    reject(trigger, "is neither text nor a number");
                    break;
                }
                // Triggers and requirements are parallel lists, so both grow together.
                mission->missionsTriggers.push_back(trigger);
                // Uses the values loaded last, so "conditionalData" has to come earlier in the
                // object. With the value 12, "%0.5" becomes "12,5".
                mission->triggerReqs.push_back(FillRequirement(*wanted));
            }
            // The break above leaves only the inner loop; this one ends the reading of the
            // rejected mission.
            if (!mission) break;
        } else if (key == "checkPeriods" || key == "conditionalData") {
            if (!value.IsArray()) {
                reject(key, "is no list");
                break;
            }
            std::vector<std::string> items;
            for (const Json& item : value.AsArray()) {
                // An item that is neither text nor a number is dropped, and the rest of the list
                // still counts.
                if (std::optional<std::string> itemText = TextOf(item)) items.push_back(*itemText);
            }
            // Conditional items are joined with nothing between them, so the "|" between entries
            // must be part of the items. Their values are stored by mission id, which therefore
            // must have been read already.
            if (key == "checkPeriods") {
                mission->checkPeriods = items;
            } else if (!LoadConditionalValues(mission->missionRefID,
                                              fmt::format("{}", fmt::join(items, "")))) {
                reject(key, "holds a broken key");
                break;
            }
        } else if (!text) {
            reject(key, "is no text");
            break;
        } else if (key == "title") {
            // With the value 15, "Collect %0 gems" becomes "Collect 15 gems".
            mission->missionTitle = FillText(*text);
        } else if (key == "description") {
            mission->missionDescription = FillText(*text);
        } else if (key == "category") {
            mission->type = MissionTypeFromCode(*text);
        } else if (key == "rewardType") {
            mission->rewardType = MissionRewardFromWord(*text);
        } else if (key == "rewardData") {
            mission->rewardData = *text;
        } else if (key == "visible") {
            // Expects the string "true"; a JSON boolean was already rejected as no text. Only
            // status 0 is raised to 1, so progress in the store is kept, except in test mode,
            // where any text resets the mission to 1.
            if (doTestMissionsAsNew || (*text == "true" && mission->missionStatus == 0)) {
                mission->missionStatus = 1;
            }
        }
    }
    // The mission is tested first, because reject reads it and a rejected one is already gone.
    if (mission && !hasId) reject("id", "is missing");
    return mission;
}

}  // namespace klomb
