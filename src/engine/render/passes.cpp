/*
 * Builds the render passes; their order here is the order of overlays, so UiPass paints over what
 * EffectPass drew.
 */
#include "engine/render/effect_pass.h"
#include "engine/render/render_pass.h"
#include "engine/render/ui_pass.h"

namespace klomb {

std::vector<std::unique_ptr<RenderPass>> MakePasses(TextureStore& textures) {
    std::vector<std::unique_ptr<RenderPass>> passes;
    passes.push_back(std::make_unique<EffectPass>());
    passes.push_back(std::make_unique<UiPass>(textures));
    return passes;
}

}  // namespace klomb
