/*
 * Resolves the written name of a keyed field and then reads and writes that field on a particular
 * object. A KeyedField is what content names, with its kind deciding how values are parsed; a
 * BoundField ties it to an object and passes every value as a Vec4. Literals cannot be blended, so
 * they travel as indices into the KeyedField's list. BoundField keeps a pointer to its KeyedField,
 * which must neither move nor go away while it is bound.
 */
#include "engine/animation/keyed_field.h"

#include <fmt/format.h>

#include "engine/content/registry.h"

namespace klomb {
namespace {

KeyedField::Kind ObjectFieldKind(std::string_view name, const Json& where) {
    if (name == "position") return KeyedField::Kind::Position;
    if (name == "rotation") return KeyedField::Kind::Rotation;
    if (name == "scale") return KeyedField::Kind::Scale;
    if (name == "active") return KeyedField::Kind::Active;
    where.Fail(fmt::format(
        "\"{}\" is none of position, rotation, scale, active or Path:Component.field", name));
}

/// Of the two triples of angles that make a rotation, the one that an author would have written.
Vec3 SmallestAngles(const Quat& rotation) {
    // Brings each angle to within a half turn of 0, so that 355 becomes -5.
    const auto wrap = [](Vec3 angles) { return angles - 360.0f * glm::round(angles / 360.0f); };
    const Vec3 upright = wrap(ToEuler(rotation));
    const Vec3 overturned = wrap({180 - upright.x, upright.y + 180, upright.z + 180});
    const auto size = [](Vec3 angles) { return glm::dot(glm::abs(angles), kOne); };
    // Angles of (175, 10, 175) add up to 360, but the same rotation as (5, -170, -5) only to 180,
    // so that is returned. The margin of 1 keeps rounding from flipping between the two when they
    // are about equal.
    return size(overturned) < size(upright) - 1 ? overturned : upright;
}

}  // namespace

KeyedField::KeyedField(const Json& written, Content& content) : name(written) {
    const std::string& text = written.AsString();
    const size_t dot = text.rfind('.');
    // Without a dot, npos + 1 wraps to 0 and the whole text is the field's name.
    // "Panel:Group.alpha" gives "alpha" here, then "Group" as the type and "Panel" as the path.
    const std::string fieldName = text.substr(dot + 1);
    if (dot != text.npos) path = text.substr(0, dot);

    const size_t colon = path.rfind(':');
    if (colon == path.npos) {
        kind = ObjectFieldKind(fieldName, written);
        return;
    }
    type = &content.Types().Find<Component>(path.substr(colon + 1), written).type();
    path.resize(colon);
    field = type->FindField(fieldName);
    if (!field) written.Fail(fmt::format("{} has no field \"{}\"", type->name, fieldName));
    kind = field->channel ? Kind::Number : Kind::Literal;
}

bool KeyedField::IsStepped() const {
    return kind == Kind::Active || kind == Kind::Literal || (field && field->channel.stepped);
}

Vec4 KeyedField::ReadValue(const Json& json, Content& content) {
    const Reader reader{content};
    if (kind == Kind::Number) return field->channel.parse(json, reader);
    if (kind == Kind::Active) return ParseChannel<bool>(json, reader);
    if (kind != Kind::Literal) return ParseChannel<Vec3>(json, reader);

    // Tried on a spare component, so that a wrong value fails now and not in the middle of a clip.
    field->read(content.Types().Find<Component>(type->name, json).make().get(), json, reader);
    literals.push_back(json);
    // The value is the index of the literal just added.
    return Vec4(static_cast<float>(literals.size() - 1));
}

BoundField::BoundField(const KeyedField& keyed, Object& from)
    : _keyed(&keyed), _object(from.Find(keyed.path)) {
    if (!_object) keyed.name.Fail(fmt::format("there is no object at \"{}\"", keyed.path));
    // Only a descendant has a home. For the object itself _home stays null, and IsInReach lets it
    // have any parent.
    if (_object.Get() != &from && _object->IsWithin(from)) _home = _object->Parent();
    if (!keyed.type) return;

    for (const auto& component : _object->Components()) {
        // Without a break, the last component of the type is the one bound.
        if (&component->Type() == keyed.type) _component = *component;
    }
    if (!_component) {
        keyed.name.Fail(fmt::format("\"{}\" has no {}", _object->name, keyed.type->name));
    }
}

bool BoundField::IsInReach() const {
    return _object && (!_keyed->type || _component) && (!_home || _object->Parent() == _home);
}

Vec3 BoundField::Angles() const {
    const Quat rotation = _object->LocalRotation();
    // A rotation does not tell 370 degrees from 10. While the object still has exactly the
    // rotation written here, the angles written are returned; once something else has turned it,
    // they are worked out anew.
    return rotation == _writtenRotation ? Vec3(_written) : SmallestAngles(rotation);
}

Vec4 BoundField::Get() const {
    if (!IsInReach()) return _written;
    switch (_keyed->kind) {
        case KeyedField::Kind::Position: return ToChannel(_object->LocalPosition());
        case KeyedField::Kind::Rotation: return ToChannel(Angles());
        case KeyedField::Kind::Scale: return ToChannel(_object->LocalScale());
        case KeyedField::Kind::Active: return ToChannel(_object->IsSwitchedOn());
        case KeyedField::Kind::Number: return _keyed->field->channel.get(_component.Get());
        case KeyedField::Kind::Literal: break;
    }
    return _written;
}

void BoundField::Set(Vec4 value, Vec4 axes) {
    if (!IsInReach()) return;
    // Must come before _written is replaced, since Get may answer from it. Axes with 0 keep their
    // present value: (1, 2, 3) with a mask for y and a value of 9 becomes (1, 9, 3).
    if (axes != Vec4(1)) value = glm::mix(Get(), value, axes);
    const Vec4 before = std::exchange(_written, value);

    switch (_keyed->kind) {
        case KeyedField::Kind::Position: return _object->SetLocalPosition(value);
        case KeyedField::Kind::Scale: return _object->SetLocalScale(value);
        case KeyedField::Kind::Active: return _object->SetActive(FromChannel<bool>(value));
        case KeyedField::Kind::Number: return _keyed->field->channel.set(_component.Get(), value);
        case KeyedField::Kind::Rotation:
            _object->SetLocalEulerAngles(value);
            // Read back from the object instead of computed, so that the exact comparison in
            // Angles can succeed.
            _writtenRotation = _object->LocalRotation();
            return;
        case KeyedField::Kind::Literal:
            // A literal is read only when its index changes, not in every frame, so a value that
            // other code sets meanwhile stands until then. Below 0, as at first, no literal has
            // been chosen.
            if (value == before || value.x < 0) return;
            _keyed->field->read(_component.Get(), _keyed->literals.at(FromChannel<int>(value)),
                                Reader{_component->GetScene().GetContent()});
    }
}

}  // namespace klomb
