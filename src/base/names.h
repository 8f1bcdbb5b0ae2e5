#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The names of types and enumeration members, read from the compiler's own spelling of a
// function's signature, so that no list of names is written a second time.

namespace klomb {
namespace detail {

/// The last identifier before the closing bracket; empty where a number stands there.
constexpr std::string_view LastIdentifier(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name.empty() || (name[0] >= '0' && name[0] <= '9') ? std::string_view{} : name;
}

template <auto Value>
constexpr auto ValueName() {
    return LastIdentifier(__PRETTY_FUNCTION__);
}

inline constexpr int kEnumRange = 40;

template <class Enum>
inline constexpr auto kEnumNames = []<int... Value>(std::integer_sequence<int, Value...>) {
    return std::array{ValueName<static_cast<Enum>(Value)>()...};
}
(std::make_integer_sequence<int, kEnumRange>{});

}  // namespace detail

/// A class's name without its namespace.
template <class T>
constexpr auto TypeName() {
    return detail::LastIdentifier(__PRETTY_FUNCTION__);
}

/// The member's name, for an `enum class` with values in 0..39; empty if it is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < detail::kEnumRange ? detail::kEnumNames<Enum>[index] : "";
}

/// Every member, in value order.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int i = 0; i < detail::kEnumRange; ++i) {
        if (!detail::kEnumNames<Enum>[i].empty()) values.push_back(static_cast<Enum>(i));
    }
    return values;
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::kEnumRange && !name.empty(); ++i) {
        if (detail::kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace klomb
