#pragma once

#include <memory>

#include "engine/graphics/pixels.h"

namespace klomb {

/// An opaque picture on the graphics side: clamped, bilinear, and black until it is drawn into.
/// It lasts as long as someone holds it.
class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height) {
        return FromPixels({width, height, {}});
    }
    static std::shared_ptr<RenderTexture> FromPixels(Pixels pixels) {
        return std::shared_ptr<RenderTexture>(new RenderTexture(std::move(pixels)));
    }

    glm::ivec2 Size() const { return {_first.width, _first.height}; }
    /// What it was made from; no data if it began black.
    const Pixels& FirstPixels() const { return _first; }

private:
    explicit RenderTexture(Pixels first) : _first(std::move(first)) {}

    Pixels _first;
};

}  // namespace klomb
