/*
 * Looks up described fields and methods by name and fills an object from JSON. Both searches
 * return the first match, so the order of declaration matters.
 */
#include "engine/content/type_info.h"

#include <fmt/format.h>

namespace klomb {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName,
                                       const Argument& argument) const {
    for (const MethodInfo& method : methods) {
        // A method without `accepts` matches whatever the argument is, so it hides later ones of
        // the same name.
        if (method.name == methodName && (!method.accepts || method.accepts(argument))) {
            return &method;
        }
    }
    return nullptr;
}

void TypeInfo::ReadFields(void* self, const Json& values, const Reader& reader) const {
    for (const auto& [key, value] : values.AsObject()) {
        const FieldInfo* field = FindField(key);
        if (!field) value.Fail(fmt::format("{} has no field \"{}\"", name, key));
        if (!value.IsNull()) field->read(self, value, reader);
    }
    // Required fields are checked against the JSON, as the object cannot show whether a value was
    // read or is a default. Null counts as missing.
    for (const FieldInfo& field : fields) {
        if (!field.required) continue;
        const Json* value = values.Find(field.name);
        if (!value || value->IsNull()) {
            values.Fail(fmt::format("{} needs its field \"{}\"", name, field.name));
        }
    }
}

}  // namespace klomb
