#pragma once

#include "engine/render/render_pass.h"
#include "engine/render/ui_painter.h"

namespace klomb {

/// Draws the screen's canvases over the picture, and canvases and texts in the world within it.
class UiPass final : public RenderPass {
public:
    explicit UiPass(TextureStore& textures) : _painter(_batch, textures) {}

    void QueueWorld(Scene& scene, const View& view, BlendQueue& queue) override;
    void DrawOverlay(Scene& scene, glm::ivec2 size) override;
    void AddCover(Scene& scene, glm::ivec2 size, std::vector<Box>& cover) override;

private:
    UiBatch _batch;
    UiPainter _painter;
};

}  // namespace klomb
