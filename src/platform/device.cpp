/*
 * Answers the game's questions about a desktop machine: date and time, data folder, opening pages
 * and files. `Now` reads the system's clock until `SetDate` fills `_setTime`; from then on
 * `PassTime` moves the time. `OpenPage` and `OpenFile` end in the `opener` callback and return
 * false when it is unset.
 */
#include "platform/device.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "platform/input.h"

namespace klomb {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day Calendar(Date date) {
    return chrono::year(date.year) / date.month / date.day;
}

}  // namespace

std::optional<Date> Date::Parse(std::string_view text) {
    const std::vector<std::string> fields = Split(text, '-');
    // Three fields in ten characters are not enough: "2001-1-005" has both, so the dashes are
    // pinned to places 4 and 7. The length is tested first to keep those lookups in range.
    if (fields.size() != 3 || text.size() != 10 || text[4] != '-' || text[7] != '-') return {};
    // Text that is no number becomes 0, which the next check refuses as a year, month or day.
    const auto number = [&](int field) { return ParseInt(fields[field]).value_or(0); };
    const Date date{number(0), number(1), number(2)};
    return date.year > 0 && Calendar(date).ok() ? std::optional(date) : std::nullopt;
}

int Date::Weekday() const {
    return static_cast<int>(chrono::weekday(Calendar(*this)).c_encoding());
}

Vec2 Device::Resolution() {
    return kDesignSize;
}

std::string_view Device::OperatingSystem() {
    return "Desktop 7.0";
}

std::string_view Device::AppVersion() {
    return KLOMB_VERSION;
}

std::filesystem::path Device::DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "klomb";
}

LocalTime Device::Now() const {
    const chrono::duration<double> system = chrono::system_clock::now().time_since_epoch();
    const double seconds = _setTime.value_or(system.count());
    // Floor, not a cast, keeps the fraction from going negative before 1970: -0.25 gives second -1
    // and 750000 microseconds. A set time is already local, so `gmtime_r` splits it without a zone
    // shift.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    (_setTime ? gmtime_r : localtime_r)(&whole, &parts);
    return {{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday},
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            static_cast<int>((seconds - static_cast<double>(whole)) * 1e6)};
}

void Device::SetDate(Date date) {
    const auto noon = chrono::sys_days(Calendar(date)) + chrono::hours(12);
    _setTime = chrono::duration<double>(noon.time_since_epoch()).count();
}

void Device::PassTime(double seconds) {
    if (_setTime) *_setTime += seconds;
}

bool Device::OpenPage(std::string_view url) const {
    const bool isPage = (url.starts_with("https://") || url.starts_with("http://")) &&
                        std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
    if (!isPage) LogWarning(fmt::format("not a web page: {}", url));
    return isPage && opener && opener(std::string(url));
}

bool Device::OpenFile(const std::filesystem::path& path) const {
    std::error_code error;
    const std::string full = std::filesystem::canonical(path, error).string();
    std::string url = "file://";
    for (const unsigned char c : full) {
        const bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_';
        url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return !error && opener && opener(url);
}

}  // namespace klomb
