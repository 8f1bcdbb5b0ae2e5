#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/math.h"

namespace klomb {

/// A day of the calendar; dates compare in time order.
struct Date {
    int year = 2000;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31

    /// "YYYY-MM-DD"; nothing for any other text or a day that does not exist.
    static std::optional<Date> Parse(std::string_view text);
    /// 0 for Sunday to 6 for Saturday.
    int Weekday() const;
    auto operator<=>(const Date&) const = default;
};

struct LocalTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
};

enum class PlatformKind { Editor, Android, Desktop };

/// What the game asks of the machine it runs on. The window, if there is one, obeys the fields.
class Device {
public:
    int frameCap = 60;       ///< frames a second
    bool keepAwake = false;  ///< false leaves the screen's sleep to the system
    PlatformKind platform = PlatformKind::Desktop;
    std::filesystem::path dataFolder;  ///< for files that outlive a launch
    /// Hands a URL to the desktop and tells whether it was taken. Unset, nothing opens.
    std::function<bool(const std::string& url)> opener;
    /// Puts text where the desktop pastes from, and tells whether it went. Unset, nothing does.
    std::function<bool(const std::string& text)> copier;

    /// The screen as the game sees it; the window scales it to fit.
    static Vec2 Resolution();
    /// The phone system whose abilities this machine matches.
    static std::string_view OperatingSystem();
    static std::string_view AppVersion();
    /// $XDG_DATA_HOME/klomb, or its usual place in the home folder.
    static std::filesystem::path DefaultDataFolder();

    LocalTime Now() const;
    Date Today() const { return Now().date; }
    /// Leaves the system's clock: it is noon on `date`, and only `PassTime` moves it on.
    void SetDate(Date date);
    void PassTime(double seconds);

    /// Shows an http or https page in the browser; anything else is refused.
    bool OpenPage(std::string_view url) const;
    /// Shows a file or folder in the desktop's own viewer.
    bool OpenFile(const std::filesystem::path& path) const;
    /// For the player to paste elsewhere.
    bool CopyText(const std::string& text) const { return copier && copier(text); }

private:
    std::optional<double> _setTime;  ///< local seconds since 1970
};

}  // namespace klomb
