#pragma once

#include <span>

#include "engine/graphics/command_buffer.h"

namespace klomb {

/// A camera and the picture that it draws into.
struct ViewTarget {
    const Camera& camera;
    const RenderTexture& target;
};

/// What can really draw.
class GraphicsDevice {
public:
    virtual void DrawView(const Camera& camera, const RenderTexture& target) = 0;
    /// Draws each view as `DrawView` would, but may overlap the work of one with another's.
    virtual void DrawViews(std::span<const ViewTarget> views) {
        for (const ViewTarget& view : views) DrawView(view.camera, view.target);
    }
    virtual void Execute(const ImageCommand& command) = 0;
    virtual Pixels ReadBack(const RenderTexture& texture) = 0;

protected:
    ~GraphicsDevice() = default;
};

/// The service through which components work on pictures. Without a device everything goes on as
/// usual, image effects included, but every picture stays black.
class Graphics {
public:
    GraphicsDevice* device = nullptr;
    /// Whether a renderer draws the screen every frame, so that `RenderBeside` can wait for it.
    bool drawsFrames = false;

    /// A texture from the pool, with any contents. It goes back when its last holder lets go.
    std::shared_ptr<RenderTexture> Temporary(glm::ivec2 size);
    /// Draws what the camera sees, then runs its image effects.
    void Render(Camera& camera, const RenderTexture& target);
    /// The same into the camera's own target, together with the screen's next frame when a
    /// renderer draws one (where the two views' work overlaps), or else now.
    void RenderBeside(Camera& camera);
    /// Draws the screen's camera, if there is one, and every camera waiting beside it; then each
    /// runs its image effects.
    void RenderFrame(Camera* screen, const RenderTexture& target);
    void Execute(const CommandBuffer& commands);
    Pixels ReadBack(const RenderTexture& texture);

private:
    void RenderAll(std::span<Camera* const> cameras, std::span<const RenderTexture* const> targets);

    std::vector<std::shared_ptr<RenderTexture>> _pool;
    std::vector<Ref<Camera>> _beside;
};

}  // namespace klomb
