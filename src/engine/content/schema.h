#pragma once

#include "engine/content/conversions.h"

namespace klomb {
namespace detail {

/// Classes that content chooses by name say `using Family = Base;` in their common base.
template <class T>
T& Unerase(const void* self) {
    if constexpr (requires { typename T::Family; }) {
        return static_cast<T&>(*static_cast<typename T::Family*>(const_cast<void*>(self)));
    } else {
        return *static_cast<T*>(const_cast<void*>(self));
    }
}

}  // namespace detail

/// Collects what content may set and call on a `T`, in `static void Describe(Schema<T>&)`. That
/// one declaration serves loading, keyframes, messages, clip events, bindings and delayed calls.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : _type(type) {}

    /// Takes over a base class's declarations. A class with no `Describe` has its base's anyway.
    template <class Base>
    void Inherit() {
        Schema<Base> base(_type);
        Base::Describe(base);
    }

    template <class Value, class Class>
    void Field(std::string_view name, Value Class::*member) {
        FieldInfo& field = _type.fields.emplace_back(FieldInfo{name});
        field.read = [member](void* self, const Json& json, const Reader& reader) {
            Read(json, detail::Unerase<T>(self).*member, reader);
        };
        if constexpr (KeyframedValue<Value>) {
            field.channel = MakeChannel<Value>(
                member, [member](T& self, const Value& value) { self.*member = value; });
        }
    }

    /// A field that content must fill.
    template <class Value, class Class>
    void Required(std::string_view name, Value Class::*member) {
        Field(name, member);
        _type.fields.back().required = true;
    }

    /// A field behind accessors. While content is read, the object is in no scene yet.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        FieldInfo& field = _type.fields.emplace_back(FieldInfo{name});
        field.read = [set](void* self, const Json& json, const Reader& reader) {
            Value value{};
            Read(json, value, reader);
            std::invoke(set, detail::Unerase<T>(self), std::move(value));
        };
        if constexpr (KeyframedValue<Value>) field.channel = MakeChannel<Value>(get, set);
    }

    /// A method without a parameter, or a function that takes only the `T&`.
    template <std::invocable<T&> Function>
    void Method(std::string_view name, Function function) {
        _type.methods.push_back({name, nullptr, [function](void* self, const Argument&) {
                                     std::invoke(function, detail::Unerase<T>(self));
                                 }});
    }

    /// A method that takes a bool, int, float, text, `Vec2` or enumeration member.
    template <class Result, class Class, class Parameter>
    void Method(std::string_view name, Result (Class::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        _type.methods.push_back(
            {name, [](const Argument& argument) { return ArgumentAs<Value>(argument).has_value(); },
             [method](void* self, const Argument& argument) {
                 (detail::Unerase<T>(self).*method)(*ArgumentAs<Value>(argument));
             }});
    }

private:
    template <class Value, class Getter, class Setter>
    static Channel MakeChannel(Getter get, Setter set) {
        return {[get](const void* self) {
                    return ToChannel<Value>(std::invoke(get, detail::Unerase<T>(self)));
                },
                [set](void* self, Vec4 numbers) {
                    std::invoke(set, detail::Unerase<T>(self), FromChannel<Value>(numbers));
                },
                &ParseChannel<Value>, SteppedValue<Value>};
    }

    TypeInfo& _type;
};

namespace detail {

template <class Described>
void RunDescribe(void (*describe)(Schema<Described>&), TypeInfo& type) {
    Schema<Described> schema(type);
    describe(schema);
}

}  // namespace detail

/// What `T::Describe` declares, after what every member of its family has (`DescribeFamily`).
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo type{TypeName<T>()};
        if constexpr (requires { &T::DescribeFamily; }) {
            detail::RunDescribe(&T::DescribeFamily, type);
        }
        detail::RunDescribe(&T::Describe, type);
        return type;
    }();
    return described;
}

/// A plain record with a `Describe` is written as an object. Its optional
/// `void Finish(const Json& where)` then checks the fields and derives what follows from them.
template <class Record>
requires requires {
    &Record::Describe;
}
void Read(const Json& json, Record& record, const Reader& reader) {
    TypeOf<Record>().ReadFields(&record, json, reader);
    if constexpr (requires { record.Finish(json); }) record.Finish(json);
}

}  // namespace klomb
