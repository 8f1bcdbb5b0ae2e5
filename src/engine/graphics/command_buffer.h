#pragma once

#include <variant>

#include "engine/graphics/render_texture.h"
#include "engine/scene/ref.h"

namespace klomb {

class Camera;
class MeshRenderer;

// The steps of an image effect. Each fills the whole of its target, which is none of its inputs;
// sizes may differ.

struct CopyCommand {
    const RenderTexture& source;
    const RenderTexture& target;
};

struct BlurCommand {
    const RenderTexture& source;
    const RenderTexture& target;
    float radius;  ///< pixels of the target
};

/// White where the camera sees the renderers, black elsewhere. Missing ones are skipped.
struct MaskCommand {
    const Camera& camera;
    std::vector<Ref<MeshRenderer>> renderers;
    const RenderTexture& target;
    bool hiddenByScene = false;  ///< leaves out what is covered; needs `Camera::depthTexture`
};

/// `source` without what `mask` covers.
struct SubtractCommand {
    const RenderTexture& source;
    const RenderTexture& mask;
    const RenderTexture& target;
};

/// `source` with `color` laid over it through `mask`.
struct TintCommand {
    const RenderTexture& source;
    const RenderTexture& mask;
    const RenderTexture& target;
    Color color;
    bool solid = false;  ///< at full strength wherever the mask is not black, instead of a glow
};

using ImageCommand =
    std::variant<CopyCommand, BlurCommand, MaskCommand, SubtractCommand, TintCommand>;
using CommandBuffer = std::vector<ImageCommand>;

}  // namespace klomb
