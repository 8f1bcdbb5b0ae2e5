#include "engine/render/render_pass.h"

namespace klomb {

std::vector<std::unique_ptr<RenderPass>> MakePasses([[maybe_unused]] TextureStore& textures) {
    std::vector<std::unique_ptr<RenderPass>> passes;
    return passes;
}

}  // namespace klomb
