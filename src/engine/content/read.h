#pragma once

#include <optional>

#include "base/color.h"
#include "base/names.h"
#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/content/type_info.h"

// How each kind of field is written in content. A new kind needs only its own `Read` overload.

namespace klomb {

void Read(const Json& json, bool& value, const Reader&);
void Read(const Json& json, int& value, const Reader&);
void Read(const Json& json, float& value, const Reader&);
void Read(const Json& json, std::string& value, const Reader&);
/// Kept as written, for a field whose meaning is worked out later.
void Read(const Json& json, Json& value, const Reader&);
/// A list of numbers, or one number for all of them.
void Read(const Json& json, Vec2& value, const Reader&);
void Read(const Json& json, Vec3& value, const Reader&);
void Read(const Json& json, Vec4& value, const Reader&);
/// Euler angles.
void Read(const Json& json, Quat& value, const Reader&);
/// A palette name; see `Palette`.
void Read(const Json& json, Color& value, const Reader&);

[[noreturn]] void FailChoice(const Json& json, std::span<const std::string_view> choices);

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Json& json, Enum& value, const Reader&) {
    const std::optional<Enum> member = ParseEnum<Enum>(json.AsString());
    if (!member) FailChoice(json, detail::kEnumNames<Enum>);
    value = *member;
}

/// A null element keeps its default.
template <class T>
void Read(const Json& json, std::vector<T>& list, const Reader& reader) {
    list.clear();
    list.resize(json.AsArray().size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (!json.AsArray()[i].IsNull()) Read(json.AsArray()[i], list[i], reader);
    }
}

template <class T>
void Read(const Json& json, std::optional<T>& value, const Reader& reader) {
    value = T{};
    Read(json, *value, reader);
}

template <class T>
void Read(const Json& json, Asset<T>& asset, const Reader& reader) {
    asset = reader.content.Load<T>(json);
}

}  // namespace klomb
