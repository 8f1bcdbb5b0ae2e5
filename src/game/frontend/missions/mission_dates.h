#pragma once

#include <optional>
#include <string_view>

#include "platform/device.h"

namespace klomb {

/// A mission's date, written "2026-03-10" or "3/10/2026"; nothing for any other text.
std::optional<Date> ParseMissionDate(std::string_view text);

}  // namespace klomb
