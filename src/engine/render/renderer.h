#pragma once

#include <memory>

#include "engine/graphics/render_texture.h"

namespace klomb {

class GlDevice;
class Scene;

/// Draws a scene with OpenGL. The scene and the context must outlive it.
class Renderer {
public:
    explicit Renderer(Scene& scene);
    ~Renderer();

    /// Draws a frame of that many pixels, off screen: the main camera's picture and the overlays.
    /// Returns once it is all asked for: the renderer's own threads may still be drawing it.
    void Draw(glm::ivec2 size);
    /// The same in full quality, however long that takes on this device.
    void DrawStill(glm::ivec2 size);
    /// Puts the last frame at x, y, width and height of the window, with black round it.
    void Present(glm::ivec4 viewport);
    /// The last frame.
    Pixels Screenshot();
    /// Waits until everything asked for has really been drawn.
    void Finish();
    /// How many triangles the last frame took, over all its passes.
    int Triangles() const { return _triangles; }

private:
    Scene& _scene;
    std::unique_ptr<GlDevice> _device;
    std::shared_ptr<RenderTexture> _frame = RenderTexture::Create(1, 1);
    int _triangles = 0;
};

}  // namespace klomb
