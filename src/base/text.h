#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the locale.

namespace klomb {

/// The text without leading and trailing blanks and line ends.
std::string_view Trim(std::string_view text);

/// The fields between separators, empty ones included: always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// A whole number with optional sign and surrounding blanks; nothing if it is anything else.
std::optional<int> ParseInt(std::string_view text);

/// A finite decimal number with optional sign and surrounding blanks; nothing otherwise.
std::optional<float> ParseFloat(std::string_view text);

/// The number with exactly `decimals` places, halves rounded away from zero, never "-0".
std::string FormatFixed(double value, int decimals);

}  // namespace klomb
