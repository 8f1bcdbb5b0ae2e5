#pragma once

#include "engine/graphics/render_texture.h"
#include "engine/render/gl.h"
#include "engine/render/gpu_cache.h"

namespace klomb {

class ImageFilters;
class MeshPainter;
struct Sprite;

/// The OpenGL textures behind pictures: premultiplied, with v = 0 at the bottom. Each is made when
/// first asked for, which may be in the middle of a pass and may change what texture unit 0 holds.
class TextureStore {
public:
    TextureStore(MeshPainter& painter, ImageFilters& filters)
        : _painter(painter), _filters(filters) {}

    /// For a sprite that is no icon.
    const GlTexture& Of(const Sprite& sprite);
    const GlTarget& Of(const RenderTexture& texture);

    /// Frees the textures of pictures that are gone.
    void Sweep() { _pictures.Sweep(); }

private:
    MeshPainter& _painter;
    ImageFilters& _filters;
    std::map<const Sprite*, std::unique_ptr<GlTarget>> _sprites;
    GpuCache<RenderTexture, GlTarget> _pictures;
};

}  // namespace klomb
