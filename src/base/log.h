#pragma once

#include <functional>
#include <string_view>

namespace klomb {

enum class LogLevel { Info, Warning, Error };

/// A line for whoever is debugging; dropped unless a `LogCapture` listens.
void LogInfo(std::string_view line);
/// These two go to standard error unless a `LogCapture` listens.
void LogWarning(std::string_view line);
void LogError(std::string_view line);

/// While it lives, receives every log line in place of standard error. Main thread only.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink _previous;
};

}  // namespace klomb
