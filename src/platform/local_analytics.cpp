/*
 * Appends each event as one JSON line to a file of bounded size. `Send` builds the line with
 * `Line`, then either appends it or, when the file would pass the bound, hands it to `Trim`, which
 * rewrites the file with the oldest lines gone. Failures to write are logged and not reported to
 * the caller.
 */
#include "platform/local_analytics.h"

#include <cmath>
#include <deque>
#include <fstream>

#include <fmt/format.h>

#include "base/json.h"
#include "base/log.h"

namespace klomb {

namespace {

std::string ValueText(const AnalyticsValue& value) {
    struct Writer {
        std::string operator()(bool on) const { return on ? "true" : "false"; }
        std::string operator()(int64_t number) const { return fmt::format("{}", number); }
        // JSON has no word for what is not a finite number.
        std::string operator()(double number) const {
            // Written bare, an infinity or NaN would make the whole line unreadable as JSON.
            return std::isfinite(number) ? fmt::format("{}", number) : "null";
        }
        std::string operator()(const std::string& text) const { return QuoteJson(text); }
    };
    return std::visit(Writer{}, value);
}

}  // namespace

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder,
                               std::function<std::string()> clock, uintmax_t bound)
    : _file(folder / kFileName), _clock(std::move(clock)), _bound(bound) {}

std::string LocalAnalytics::Line(const std::string& name, const AnalyticsFields& fields) const {
    std::string line =
        fmt::format("{{\"time\":{},\"event\":{}", QuoteJson(_clock()), QuoteJson(name));
    for (const auto& [key, value] : fields) {
        line += fmt::format(",{}:{}", QuoteJson(key), ValueText(value));
    }
    return line + "}\n";
}

void LocalAnalytics::Send(const std::string& name, const AnalyticsFields& fields) {
    const std::string line = Line(name, fields);
    // Such a line would not fit even in an empty file, so trimming could not help.
    if (line.size() > _bound) return LogWarning("An analytics event too large to keep: " + name);

    std::error_code error;
    const uintmax_t size =
        std::filesystem::exists(_file, error) ? std::filesystem::file_size(_file, error) : 0;
    // When the size cannot be read, `size` holds no real length, so the error is tested first and
    // the line is simply appended. With the default bound of 262144 bytes, a trim keeps 196608.
    if (!error && size + line.size() > _bound) return Trim(line, _bound * 3 / 4);
    std::ofstream out(_file, std::ios::binary | std::ios::app);
    out << line;
    if (!out.flush()) LogWarning("Could not write " + _file.string());
}

// Trimming to well below the bound leaves room, so the file is rewritten only now and then.
void LocalAnalytics::Trim(const std::string& line, uintmax_t keep) {
    std::deque<std::string> lines;
    // The new line is counted first, as it must stay. With `keep` at 75, a new line of 20 and old
    // ones of 30, 30 and 25 make 105; dropping the first leaves 75, which fits. A new line longer
    // than `keep` ends up alone in the file.
    uintmax_t kept = line.size();
    {
        std::ifstream in(_file, std::ios::binary);
        for (std::string each; std::getline(in, each);) {
            lines.push_back(each + '\n');
            kept += lines.back().size();
        }
    }
    while (!lines.empty() && kept > keep) {
        kept -= lines.front().size();
        lines.pop_front();
    }

    // A whole new file, then a rename: a crash leaves the old one or the new one.
    std::filesystem::path fresh = _file;
    // A neighbour in the same folder, so that the rename stays within one filesystem.
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        for (const std::string& each : lines) out << each;
        out << line;
        // Returning here leaves the old file in place; this event is lost, the earlier ones are
        // not.
        if (!out.flush()) return LogWarning("Could not write " + fresh.string());
    }
    std::error_code error;
    std::filesystem::rename(fresh, _file, error);
    if (error) LogWarning("Could not replace " + _file.string());
}

}  // namespace klomb
