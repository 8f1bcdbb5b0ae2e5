#pragma once

#include <memory>

#include "engine/content/asset.h"

namespace klomb {

/// The base of whatever a `Ref` can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() { *_alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Points to an object or component, and reads as empty once that is destroyed. Using an empty
/// one throws `MissingReference`, which ends the current callback with a log line.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target) {
        if (target) _alive = static_cast<const Referable*>(target)->_alive;
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _target && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowMissing(TypeName<T>());
        return *_target;
    }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace klomb
