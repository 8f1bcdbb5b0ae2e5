#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/analytics.h"

namespace klomb {

/// Analytics for a machine with no service: each event is one JSON line in a file of the data
/// folder, `{"time": ..., "event": NAME, FIELD: VALUE...}`. The file never grows beyond its bound:
/// when a line would pass it, the oldest lines go first.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr uintmax_t kDefaultBound = 256 * 1024;  ///< bytes

    /// `clock` tells the local time as "YYYY-MM-DDTHH:MM:SS".
    LocalAnalytics(const std::filesystem::path& folder, std::function<std::string()> clock,
                   uintmax_t bound = kDefaultBound);

    void Send(const std::string& name, const AnalyticsFields& fields) override;

    const std::filesystem::path& File() const { return _file; }
    /// The line that `Send` writes, without its line break.
    std::string Line(const std::string& name, const AnalyticsFields& fields) const;

private:
    /// Keeps the newest lines that fit in `keep` bytes, with `line` after them.
    void Trim(const std::string& line, uintmax_t keep);

    std::filesystem::path _file;
    std::function<std::string()> _clock;
    uintmax_t _bound;
};

}  // namespace klomb
