#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/json.h"
#include "base/math.h"

namespace klomb {

class Content;
class Object;

/// What reading a value may need besides its JSON.
struct Reader {
    Content& content;
    Object* owner = nullptr;  ///< where paths start; only while a component's fields are read
};

/// The optional value of a call by name. A text converts to whatever the method takes.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Vec2>;

/// A field as keyframes see it: up to four numbers.
struct Channel {
    std::function<Vec4(const void* self)> get;
    std::function<void(void* self, Vec4 value)> set;
    Vec4 (*parse)(const Json&, const Reader&) = nullptr;
    bool stepped = false;  ///< jumps from key to key instead of blending

    /// False for a field that cannot be keyframed.
    explicit operator bool() const { return parse != nullptr; }
};

struct FieldInfo {
    std::string_view name;
    bool required = false;
    std::function<void(void* self, const Json&, const Reader&)> read;
    Channel channel;
};

struct MethodInfo {
    std::string_view name;
    bool (*accepts)(const Argument&) = nullptr;  ///< empty for a method without a parameter
    std::function<void(void* self, const Argument&)> call;
};

/// Everything that a `Describe` function declared. `self` points to the object as its `Family`
/// (for a component, `Component`), or to the record itself.
struct TypeInfo {
    std::string_view name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// The first method of that name that can be called with the argument.
    const MethodInfo* FindMethod(std::string_view methodName, const Argument& argument) const;

    /// Fills fields from a JSON object. A null value leaves the default.
    void ReadFields(void* self, const Json& values, const Reader& reader) const;
};

}  // namespace klomb
