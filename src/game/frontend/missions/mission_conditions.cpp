// Conditional values give a mission random goals and names. A mission's keys are entries joined
// by "|": a range "#rand/10,20" (a whole number from 10 up to 19), "#randRound/10,20" (the same
// rounded to a multiple of 5), or one of the words "charUnlocked", "hatUnlocked" and "randTrap".
// Its values are kept joined by ",", and "%N" in a text stands for value N.

#include <fmt/ranges.h>

#include "base/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/model/entities.h"

namespace klomb {
namespace {

struct Range {
    std::string_view kind;
    int minimum = 0;
    int maximum = 0;  ///< not drawn
};

/// Nothing for an entry that is no range, and for a range that is written wrong or holds nothing.
std::optional<Range> ParseRange(std::string_view entry) {
    const size_t slash = entry.find('/');
    if (slash == entry.npos) return std::nullopt;
    const std::vector<std::string> bounds = Split(entry.substr(slash + 1), ',');
    if (bounds.size() != 2) return std::nullopt;
    const std::optional<int> minimum = ParseInt(bounds[0]);
    const std::optional<int> maximum = ParseInt(bounds[1]);
    if (!minimum || !maximum || *minimum >= *maximum) return std::nullopt;
    return Range{entry.substr(0, slash), *minimum, *maximum};
}

bool IsRange(std::string_view entry) {
    return entry.find('#') != entry.npos;
}

/// "FloorSaw" reads "Floor Saw".
std::string SplitCamelCase(std::string_view name) {
    std::string spaced;
    for (const char letter : name) {
        if (std::isupper(static_cast<unsigned char>(letter))) spaced += ' ';
        spaced += letter;
    }
    return std::string(Trim(spaced));
}

}  // namespace

bool MissionController::LoadConditionalValues(int id, std::string_view keys) {
    if (keys == "-") {
        _currentCondData = std::string(keys);  // no values: "-" too
        return true;
    }
    for (const std::string& entry : Split(keys, '|')) {
        if (IsRange(entry) && !ParseRange(entry)) return false;
    }
    std::string values = Store().GetMissionConditionalData(id);
    // A mission never given values, such as one added since the last draw, draws them now.
    if (_doRefreshDailyMissions || values == "NULL") {
        values = DrawConditionalValues(keys);
        Store().SaveMissionConditionalData(id, values);
    }
    _currentCondKeys = std::string(keys);
    _currentCondData = values;
    return true;
}

std::string MissionController::DrawConditionalValues(std::string_view keys) {
    std::vector<std::string> values;
    for (const std::string& entry : Split(keys, '|')) {
        if (IsRange(entry)) {
            const std::optional<Range> range = ParseRange(entry);  // read before
            int value = _random->Int(range->minimum, range->maximum);
            if (range->kind == "#randRound" && value % 5 != 0) {
                const int down = value - value % 5;
                value = _random->Value() < 0.5f ? down + 5 : down;
            }
            values.push_back(std::to_string(value));
        } else if (entry == "charUnlocked" && _charSelector &&
                   !_charSelector->GetAllUnlockedSkins().empty()) {
            values.push_back(_random->Pick(_charSelector->GetAllUnlockedSkins())->refName);
        } else if (entry == "hatUnlocked" && _hatSelector &&
                   !_hatSelector->GetAllUnlockedHats().empty()) {
            values.push_back(_random->Pick(_hatSelector->GetAllUnlockedHats())->refName);
        } else if (entry == "randTrap") {
            values.emplace_back(EnumName(EntityTrap::GetRandomTrapType(*_random)));
        }
    }
    return fmt::format("{}", fmt::join(values, ","));
}

std::string MissionController::DisplayValue(std::string_view key, std::string_view value) const {
    if (key == "charUnlocked" && _charSelector) {
        if (const Ref<CharacterInstance> skin = _charSelector->GetSkinFromRefName(value)) {
            return skin->displayName;
        }
    } else if (key == "hatUnlocked" && _hatSelector) {
        if (const Ref<HatInstance> hat = _hatSelector->GetHatFromRefName(value)) {
            return hat->displayName;
        }
    } else if (key == "randTrap") {
        return SplitCamelCase(value);
    }
    return std::string(value);
}

std::string MissionController::FillText(std::string_view text) const {
    if (text.find('%') == text.npos) return std::string(text);
    const std::vector<std::string> keys = Split(_currentCondKeys, '|');
    const std::vector<std::string> values = Split(_currentCondData, ',');
    std::string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '%' && i + 1 < text.size() &&
                                 std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!placeholder) {
            filled += text[i];
            continue;
        }
        const size_t n = text[++i] - '0';
        if (n >= values.size()) continue;
        filled +=
            n < keys.size() && !IsRange(keys[n]) ? DisplayValue(keys[n], values[n]) : values[n];
    }
    return filled;
}

std::string MissionController::FillRequirement(std::string_view requirement) const {
    if (requirement.find('%') == requirement.npos) return std::string(requirement);
    const std::vector<std::string> values = Split(_currentCondData, ',');
    std::vector<std::string> parts;
    for (const std::string& piece : Split(requirement, '.')) {
        const bool placeholder = piece.size() == 2 && piece[0] == '%' &&
                                 std::isdigit(static_cast<unsigned char>(piece[1]));
        if (!placeholder) {
            parts.push_back(piece);
            continue;
        }
        const size_t n = piece[1] - '0';
        parts.push_back(n < values.size() ? values[n] : "");
    }
    return fmt::format("{}", fmt::join(parts, ","));
}

}  // namespace klomb
