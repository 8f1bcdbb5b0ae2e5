#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/view.h"
#include "engine/ui/box.h"

namespace klomb {

class Scene;
class TextureStore;

/// The see-through things of one view. They are drawn after all solid ones, by sorting key and
/// then from back to front.
class BlendQueue {
public:
    explicit BlendQueue(const View& view) : _view(view) {}

    /// `draw` runs with depth tested but not written, no face culling and premultiplied blending
    /// (alpha 0 adds light), and must leave all that as it found it.
    void Add(int sortingKey, Vec3 position, std::function<void()> draw);
    void Draw();

private:
    struct Entry {
        int sortingKey;
        float depth;
        std::function<void()> draw;
    };

    const View& _view;
    std::vector<Entry> _entries;
};

/// Draws one family of things.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// Called once for every view.
    virtual void QueueWorld(Scene&, const View&, BlendQueue&) {}
    /// Called once a frame over the finished picture of `size` pixels, with no depth test, no face
    /// culling and premultiplied blending.
    virtual void DrawOverlay(Scene&, glm::ivec2 /*size*/) {}
    /// Adds the parts of the picture of `size` pixels, in pixels, that the overlay will paint
    /// over opaquely.
    virtual void AddCover(Scene&, glm::ivec2 /*size*/, std::vector<Box>& /*cover*/) {}
};

/// Every pass, in the order of their overlays.
std::vector<std::unique_ptr<RenderPass>> MakePasses(TextureStore& textures);

}  // namespace klomb
