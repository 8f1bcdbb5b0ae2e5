#pragma once

#include "engine/graphics/command_buffer.h"

namespace klomb {

/// What can really draw.
class GraphicsDevice {
public:
    virtual void DrawView(const Camera& camera, const RenderTexture& target) = 0;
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

    /// A texture from the pool, with any contents. It goes back when its last holder lets go.
    std::shared_ptr<RenderTexture> Temporary(glm::ivec2 size);
    /// Draws what the camera sees, then runs its image effects.
    void Render(Camera& camera, const RenderTexture& target);
    void Execute(const CommandBuffer& commands);
    Pixels ReadBack(const RenderTexture& texture);

private:
    std::vector<std::shared_ptr<RenderTexture>> _pool;
};

}  // namespace klomb
