#pragma once

#include <stdexcept>
#include <string_view>

#include "base/names.h"

namespace klomb {

/// Thrown by using an empty `Ref` or `Asset`. The scene catches it at the edge of every callback.
class MissingReference : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

[[noreturn]] void ThrowMissing(std::string_view what);

/// Something loaded from content (a template, a model, a sound...), or nothing. `Content` owns
/// it and outlives every scene. Content fills such a field with a file's name or a definition.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(const T* asset) : _asset(asset) {}
    Asset(const T& asset) : _asset(&asset) {}

    const T* Get() const { return _asset; }
    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Asset&) const = default;

    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!_asset) ThrowMissing(TypeName<T>());
        return *_asset;
    }

private:
    const T* _asset = nullptr;
};

}  // namespace klomb
