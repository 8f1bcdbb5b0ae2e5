/*
 * Runs cameras and their image effects on the device, if one is set. The three ways to render all
 * lead to `RenderAll`, which draws the views first and then hands each picture from effect to
 * effect until the last one writes the real target. The textures in between come from a pool,
 * where holding the pointer is what reserves one.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"

namespace klomb {
namespace {

constexpr int kSpareTextures = 8;  // of other sizes, kept when a new one has to be made

}  // namespace

std::shared_ptr<RenderTexture> Graphics::Temporary(glm::ivec2 size) {
    // Only the pool itself still holds it.
    const auto isFree = [](const auto& texture) { return texture.use_count() == 1; };
    for (const auto& texture : _pool) {
        if (isFree(texture) && texture->Size() == size) return texture;
    }
    // With nine free ones, all nine go; with eight, all stay. This comes before the new texture is
    // added, which would count as free too.
    if (std::ranges::count_if(_pool, isFree) > kSpareTextures) std::erase_if(_pool, isFree);
    return _pool.emplace_back(RenderTexture::Create(size.x, size.y));
}

void Graphics::Render(Camera& camera, const RenderTexture& target) {
    Camera* const cameras[] = {&camera};
    const RenderTexture* const targets[] = {&target};
    RenderAll(cameras, targets);
}

void Graphics::RenderBeside(Camera& camera) {
    if (!camera.target) ThrowMissing(TypeName<RenderTexture>());
    if (!device || !drawsFrames) return Render(camera, *camera.target);
    _beside.emplace_back(camera);
}

void Graphics::RenderFrame(Camera* screen, const RenderTexture& target) {
    std::vector<Camera*> cameras;
    std::vector<const RenderTexture*> targets;
    if (screen) cameras.push_back(screen), targets.push_back(&target);
    // Emptying the list first means that a camera queued by an image effect during this frame
    // waits for the next one. A waiting camera may have gone or lost its target by now.
    for (const Ref<Camera>& camera : std::exchange(_beside, {})) {
        if (camera && camera->target)
            cameras.push_back(camera.Get()), targets.push_back(&*camera->target);
    }
    if (!cameras.empty()) RenderAll(cameras, targets);
}

void Graphics::RenderAll(std::span<Camera* const> cameras,
                         std::span<const RenderTexture* const> targets) {
    struct Drawing {
        Camera& camera;
        const RenderTexture& target;
        int effectsLeft = 0;
        std::shared_ptr<const RenderTexture> picture;

        std::shared_ptr<const RenderTexture> NextPicture(Graphics& graphics) {
            // With two effects the camera draws into one temporary, the first effect into another
            // and the second into the target. With none, the camera draws straight into the
            // target, which a shared pointer must own.
            return effectsLeft-- > 0 ? graphics.Temporary(target.Size())
                                     : target.shared_from_this();
        }
    };
    std::vector<Drawing> drawings;
    std::vector<ViewTarget> views;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Drawing& drawing = drawings.emplace_back(Drawing{*cameras[i], *targets[i]});
        drawing.camera.Owner().Notify<ImageEffect>([&](ImageEffect&) { ++drawing.effectsLeft; });
        drawing.picture = drawing.NextPicture(*this);
        // These refer to the camera and the texture, not to `drawing`, which moves when the vector
        // grows.
        views.push_back({drawing.camera, *drawing.picture});
    }
    if (device) device->DrawViews(views);
    for (Drawing& drawing : drawings) {
        drawing.camera.Owner().Notify<ImageEffect>([&](ImageEffect& effect) {
            // The next picture is chosen while the old one is still held, so the pool cannot hand
            // out the source as its own destination.
            const auto source = std::exchange(drawing.picture, drawing.NextPicture(*this));
            effect.OnRenderImage(*source, *drawing.picture);
        });
    }
}

void Graphics::Execute(const CommandBuffer& commands) {
    if (!device) return;
    for (const ImageCommand& command : commands) device->Execute(command);
}

Pixels Graphics::ReadBack(const RenderTexture& texture) {
    return device ? device->ReadBack(texture) : Pixels::Blank(texture.Size().x, texture.Size().y);
}

}  // namespace klomb
