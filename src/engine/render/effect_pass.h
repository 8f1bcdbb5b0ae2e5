#pragma once

#include "engine/render/gl.h"
#include "engine/render/render_pass.h"

namespace klomb {

class Effect;
struct Quads;

/// Draws particles, trails, lines and sprites: one call for each that shows anything.
class EffectPass final : public RenderPass {
public:
    EffectPass();

    void QueueWorld(Scene& scene, const View& view, BlendQueue& queue) override;

private:
    void Draw(const Effect& effect, const Quads& quads, const View& view);

    GlProgram _program;
    GlGeometry _geometry;
    std::unique_ptr<GlTexture> _sheet;
    std::vector<std::uint32_t> _indices;  ///< for as many quads as any effect has had
};

}  // namespace klomb
