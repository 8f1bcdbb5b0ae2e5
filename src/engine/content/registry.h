#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/content/schema.h"

namespace klomb {

/// Makes a `T`. A family that wants a say in that has a `template <class T> static Make()`.
template <class T>
std::unique_ptr<typename T::Family> MakeInFamily() {
    if constexpr (requires { T::Family::template Make<T>(); }) {
        return T::Family::template Make<T>();
    } else {
        return std::make_unique<T>();
    }
}

/// The classes that content may choose by name: components and the like.
class Registry {
public:
    template <class Family>
    struct Entry {
        const TypeInfo& (*type)();
        std::unique_ptr<Family> (*make)();
    };

    /// Registers each class under its own name.
    template <class... T>
    void Add() {
        (Insert(TypeName<T>(), typeid(typename T::Family), &kEntry<T>), ...);
    }

    /// The class of that name; a name that is not one of the family is an error at `where`.
    template <class Family>
    const Entry<Family>& Find(std::string_view name, const Json& where) const {
        return *static_cast<const Entry<Family>*>(
            Lookup(name, typeid(Family), TypeName<Family>(), where));
    }

private:
    template <class T>
    static constexpr Entry<typename T::Family> kEntry{&TypeOf<T>, &MakeInFamily<T>};

    void Insert(std::string_view name, std::type_index family, const void* entry);
    const void* Lookup(std::string_view name, std::type_index family, std::string_view familyName,
                       const Json& where) const;

    std::unordered_map<std::string_view, std::pair<std::type_index, const void*>> _entries;
};

}  // namespace klomb
