#pragma once

#include "engine/graphics/graphics.h"
#include "engine/render/image_filters.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/texture_store.h"

namespace klomb {

/// Carries out with OpenGL what is asked of `Graphics`, for as long as it lives.
class GlDevice final : public GraphicsDevice {
public:
    Quality quality = Quality::Full;

    explicit GlDevice(Graphics& graphics);
    ~GlDevice();

    void DrawView(const Camera& camera, const RenderTexture& target) override;
    /// Draws every shadow map first, then each view, then smooths each picture, the first last.
    void DrawViews(std::span<const ViewTarget> views) override;
    void Execute(const ImageCommand& command) override;
    Pixels ReadBack(const RenderTexture& texture) override;

    /// Leaves unsmoothed, in the views drawn into the target until its overlays are, what those
    /// will hide.
    void CoverWithOverlays(Scene& scene, const RenderTexture& target);
    /// Runs every pass's overlay on the target.
    void DrawOverlays(Scene& scene, const RenderTexture& target);
    /// Copies a picture into that rectangle of the window.
    void Present(const RenderTexture& picture, glm::ivec4 viewport);
    /// Frees what belongs to meshes and pictures that are gone.
    void Sweep();

private:
    const ViewCanvas& CanvasOf(glm::ivec2 size);
    void Run(const CopyCommand& command);
    void Run(const BlurCommand& command);
    void Run(const MaskCommand& command);
    void Run(const SubtractCommand& command);
    void Run(const TintCommand& command);

    Graphics& _graphics;
    MeshPainter _painter;
    ImageFilters _filters;
    TextureStore _textures{_painter, _filters};
    std::vector<std::unique_ptr<RenderPass>> _passes;
    std::vector<std::unique_ptr<ViewCanvas>> _canvases;  ///< the one used last comes first
    const RenderTexture* _covered = nullptr;
    std::vector<Box> _cover;  ///< in pixels of `_covered`
};

}  // namespace klomb
