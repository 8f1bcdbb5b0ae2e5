#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Something that tracks move, as content names it: "Arm/Head.rotation", "Panel:Group.alpha".
struct KeyedField {
    enum class Kind { Position, Rotation, Scale, Active, Number, Literal };

    Json name;  ///< as written, without an axis
    std::string path;
    Kind kind = Kind::Position;
    const TypeInfo* type = nullptr;  ///< of the component, if it is a component's field
    const FieldInfo* field = nullptr;
    /// The values that a literal (a text, a sprite...) takes; its tracks hold indices into this.
    std::vector<Json> literals;

    KeyedField(const Json& written, Content& content);

    /// Whether it jumps from key to key instead of blending.
    bool IsStepped() const;
    Vec4 ReadValue(const Json& json, Content& content);
};

/// A `KeyedField` of one particular object. Once that is destroyed, or moved out from under its
/// parent, writing does nothing.
class BoundField {
public:
    /// Throws `DataError` if there is no such object or component.
    BoundField(const KeyedField& keyed, Object& from);

    const KeyedField& Keyed() const { return *_keyed; }
    Vec4 Get() const;
    /// `axes` holds 1 for each axis to change and 0 for each to leave as it is.
    void Set(Vec4 value, Vec4 axes);

private:
    bool IsInReach() const;
    Vec3 Angles() const;

    const KeyedField* _keyed;
    Ref<Object> _object;
    Ref<Component> _component;
    const Object* _home = nullptr;  ///< the parent of a descendant; only ever compared
    // What was written last, for what cannot be read back: angles past a half turn, and literals.
    Vec4 _written{-1};
    Quat _writtenRotation{0, 0, 0, 0};
};

}  // namespace klomb
