#pragma once

#include <string_view>

// A catalogue record's `refName` is its key everywhere.

namespace klomb {

/// Stands for "none" in saved data.
inline constexpr std::string_view kNoRefName = "NULL";
/// The hat that stands for wearing no hat.
inline constexpr std::string_view kNoHatRefName = "hat_000";

inline bool IsBundleRefName(std::string_view refName) {
    return refName.find("bundle") != std::string_view::npos;
}

}  // namespace klomb
