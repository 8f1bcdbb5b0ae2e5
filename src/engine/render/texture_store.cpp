/*
 * Makes the textures behind sprites and render textures when they are first asked for, and hands
 * out the kept ones afterwards. A sprite is painted into a full-quality canvas and resolved into a
 * target; a render texture starts out black or with its first pixels.
 */
#include "engine/render/texture_store.h"

#include "engine/graphics/sprite.h"
#include "engine/render/draw_mode.h"
#include "engine/render/mesh_painter.h"

namespace klomb {
namespace {

constexpr int kSpriteLevels = 4;

}  // namespace

const GlTexture& TextureStore::Of(const Sprite& sprite) {
    // The slot is empty until the assignment below. A `std::map` reference stays valid even if
    // painting adds other sprites meanwhile.
    std::unique_ptr<GlTarget>& target = _sprites[&sprite];
    if (target) return *target;

    const DrawingAside aside;
    const glm::ivec2 size(sprite.size);
    const Snapshot snapshot = Snapshot::Of(sprite);
    const ViewCanvas canvas(size, GL_RGBA8, Quality::Full);
    BlendQueue queue(snapshot.view);
    _painter.Paint(snapshot, canvas, queue);
    target = std::make_unique<GlTarget>(size, GL_RGBA8, kSpriteLevels);
    canvas.Resolve(*target, _filters);
    target->Bind();
    // The smaller levels are computed from level 0, so the picture must be resolved first.
    glGenerateMipmap(GL_TEXTURE_2D);
    return *target;
}

const GlTarget& TextureStore::Of(const RenderTexture& texture) {
    return _pictures.Of(texture.shared_from_this(), [&] {
        const DrawingAside aside;
        auto target = std::make_unique<GlTarget>(texture.Size(), GL_RGB8);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (const Pixels& first = texture.FirstPixels(); !first.data.empty()) {
            target->Write({0, 0}, texture.Size(), first.Rgb().data());
        }
        return target;
    });
}

}  // namespace klomb
