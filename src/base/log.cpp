/*
 * Sends each log line through one replaceable sink, which by default drops Info and writes the
 * rest to standard error.
 */
#include "base/log.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

namespace klomb {
namespace {

LogCapture::Sink sink = [](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info) return;
    const char* label = level == LogLevel::Error ? "error" : "warning";
    std::fputs(fmt::format("{}: {}\n", label, line).c_str(), stderr);
};

}  // namespace

void LogInfo(std::string_view line) {
    sink(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
    sink(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
    sink(LogLevel::Error, line);
}

// Keeps the sink it replaces, so captures can nest; they must end in reverse order for the right
// one to come back.
LogCapture::LogCapture(Sink next) : _previous(std::exchange(sink, std::move(next))) {}

LogCapture::~LogCapture() {
    sink = std::move(_previous);
}

}  // namespace klomb
