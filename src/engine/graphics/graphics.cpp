#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"

namespace klomb {
namespace {

constexpr int kSpareTextures = 8;  // of other sizes, kept when a new one has to be made

}  // namespace

std::shared_ptr<RenderTexture> Graphics::Temporary(glm::ivec2 size) {
    const auto isFree = [](const auto& texture) { return texture.use_count() == 1; };
    for (const auto& texture : _pool) {
        if (isFree(texture) && texture->Size() == size) return texture;
    }
    if (std::ranges::count_if(_pool, isFree) > kSpareTextures) std::erase_if(_pool, isFree);
    return _pool.emplace_back(RenderTexture::Create(size.x, size.y));
}

void Graphics::Render(Camera& camera, const RenderTexture& target) {
    int effectsLeft = 0;
    camera.Owner().Notify<ImageEffect>([&](ImageEffect&) { ++effectsLeft; });
    const auto nextPicture = [&]() -> std::shared_ptr<const RenderTexture> {
        return effectsLeft-- > 0 ? Temporary(target.Size()) : target.shared_from_this();
    };

    auto picture = nextPicture();
    if (device) device->DrawView(camera, *picture);
    camera.Owner().Notify<ImageEffect>([&](ImageEffect& effect) {
        const auto source = std::exchange(picture, nextPicture());
        effect.OnRenderImage(*source, *picture);
    });
}

void Graphics::Execute(const CommandBuffer& commands) {
    if (!device) return;
    for (const ImageCommand& command : commands) device->Execute(command);
}

Pixels Graphics::ReadBack(const RenderTexture& texture) {
    return device ? device->ReadBack(texture) : Pixels::Blank(texture.Size().x, texture.Size().y);
}

}  // namespace klomb
