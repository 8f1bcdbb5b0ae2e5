#include "engine/render/effect_pass.h"
#include "engine/render/render_pass.h"

namespace klomb {

std::vector<std::unique_ptr<RenderPass>> MakePasses([[maybe_unused]] TextureStore& textures) {
    std::vector<std::unique_ptr<RenderPass>> passes;
    passes.push_back(std::make_unique<EffectPass>());
    return passes;
}

}  // namespace klomb
