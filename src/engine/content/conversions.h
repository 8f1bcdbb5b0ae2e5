/*
 * Converts values by a type chosen at compile time. `ArgumentAs` gives nothing where an argument
 * does not fit. `ToChannel` and `FromChannel` pack a value into four floats and back, and
 * `ParseChannel` reads the JSON as the real type first, so that a channel accepts just what a
 * field of that type would.
 */
#pragma once

#include "base/text.h"
#include "engine/content/read.h"

// The two narrow forms in which typed values travel: call arguments and keyframe channels.

namespace klomb {

/// The argument as a `T`, or nothing if it is not one.
template <class T>
std::optional<T> ArgumentAs(const Argument& argument) {
    const auto* text = std::get_if<std::string>(&argument);
    if constexpr (std::is_enum_v<T>) {
        return text ? ParseEnum<T>(*text) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        // The view points into the argument's own string and must not outlive it.
        return text ? std::optional<T>(*text) : std::nullopt;
    } else {
        // An exact match only: a number held as another type is not converted, but gives nothing.
        if (const T* value = std::get_if<T>(&argument)) return *value;
        if (!text) return std::nullopt;
        if constexpr (std::is_same_v<T, int>) return ParseInt(*text);
        if constexpr (std::is_same_v<T, float>) return ParseFloat(*text);
        if constexpr (std::is_same_v<T, bool>) {
            // Other spellings, "1" or "True" among them, fall through to nothing.
            if (*text == "true" || *text == "false") return *text == "true";
        }
        return std::nullopt;
    }
}

template <class T>
concept SteppedValue = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T>
concept KeyframedValue = SteppedValue<T> || std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

template <KeyframedValue T>
Vec4 ToChannel(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return value.Vector();
    } else if constexpr (std::is_class_v<T>) {
        Vec4 numbers(0);
        for (int i = 0; i < T::length(); ++i) numbers[i] = value[i];
        return numbers;
    } else {
        // Whole numbers stay exact up to 16777216, the limit of a float.
        return {static_cast<float>(value), 0, 0, 0};
    }
}

template <KeyframedValue T>
T FromChannel(Vec4 numbers) {
    if constexpr (std::is_same_v<T, Color>) {
        return Color::FromVector(numbers);
    } else if constexpr (std::is_class_v<T>) {
        // A shorter vector takes the leading numbers and drops the rest.
        return T(numbers);
    } else if constexpr (SteppedValue<T>) {
        // Rounded, as a blend between keyframes may fall just short: 1.9999 becomes 2, where a
        // plain cast would give 1.
        return static_cast<T>(std::lround(numbers.x));
    } else {
        return numbers.x;
    }
}

template <KeyframedValue T>
Vec4 ParseChannel(const Json& json, const Reader& reader) {
    T value{};
    Read(json, value, reader);
    return ToChannel(value);
}

}  // namespace klomb
