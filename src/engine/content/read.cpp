/*
 * Converts JSON values into typed fields, with the type of the target choosing the overload.
 * Vectors and rotations share `ReadVector`, while colours go through the `Content` in the
 * `Reader`, which holds the palette names' meaning for them. A vector of the wrong length fails at
 * the value itself.
 */
#include "engine/content/read.h"

#include <fmt/format.h>

namespace klomb {
namespace {

template <class Vector>
Vector ReadVector(const Json& json) {
    // A single number fills every component, so 2 read as a `Vec3` is (2, 2, 2).
    if (json.IsNumber()) return Vector(json.AsFloat());
    if (std::ssize(json.AsArray()) != Vector::length()) {
        json.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = json.AsArray()[i].AsFloat();
    return vector;
}

}  // namespace

void Read(const Json& json, bool& value, const Reader&) {
    value = json.AsBool();
}

void Read(const Json& json, int& value, const Reader&) {
    value = json.AsInt();
}

void Read(const Json& json, float& value, const Reader&) {
    value = json.AsFloat();
}

void Read(const Json& json, std::string& value, const Reader&) {
    value = json.AsString();
}

void Read(const Json& json, Json& value, const Reader&) {
    value = json;
}

void Read(const Json& json, Vec2& value, const Reader&) {
    value = ReadVector<Vec2>(json);
}

void Read(const Json& json, Vec3& value, const Reader&) {
    value = ReadVector<Vec3>(json);
}

void Read(const Json& json, Vec4& value, const Reader&) {
    value = ReadVector<Vec4>(json);
}

void Read(const Json& json, Quat& value, const Reader&) {
    // The rotation is written as three angles, so the list must have three entries, not the four
    // of a quaternion.
    value = FromEuler(ReadVector<Vec3>(json));
}

void Read(const Json& json, Color& value, const Reader& reader) {
    value = reader.content.ReadColor(json);
}

void FailChoice(const Json& json, std::span<const std::string_view> choices) {
    std::vector<std::string_view> named(choices.begin(), choices.end());
    // Empty entries in the name table are left out, so that the message lists only names that can
    // be written.
    std::erase(named, "");
    json.Fail(fmt::format("\"{}\" is none of {}", json.AsString(), fmt::join(named, ", ")));
}

}  // namespace klomb
