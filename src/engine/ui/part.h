#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// The object's enabled component of exactly this class. Every widget is asked several times a
/// frame, which `Object::Get` would make ten times as dear.
template <class T>
T* PartOf(const Object& object) {
    const TypeInfo* type = &TypeOf<T>();
    for (const auto& component : object.Components()) {
        if (&component->Type() == type && component->IsEnabled()) {
            return static_cast<T*>(component.get());
        }
    }
    return nullptr;
}

}  // namespace klomb
