/*
 * Turns a mission's date text into a Date: text without a slash goes straight to the platform's
 * parser, and month/day/year is rewritten into the dashed form first.
 */
#include "game/frontend/missions/mission_dates.h"

#include <fmt/format.h>

#include "base/text.h"

namespace klomb {

std::optional<Date> ParseMissionDate(std::string_view text) {
    text = Trim(text);
    if (text.find('/') == text.npos) return Date::Parse(text);
    const std::vector<std::string> parts = Split(text, '/');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<int> month = ParseInt(parts[0]);
    const std::optional<int> day = ParseInt(parts[1]);
    const std::optional<int> year = ParseInt(parts[2]);
    // The year needs four digits, so "3/10/26" gives nothing.
    if (!month || !day || !year || *year < 1000 || *year > 9999) return std::nullopt;
    // The one form checks the day against its month.
    return Date::Parse(fmt::format("{:04}-{:02}-{:02}", *year, *month, *day));
}

}  // namespace klomb
