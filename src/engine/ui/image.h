#pragma once

#include "engine/scene/component.h"

namespace klomb {

class RenderTexture;
struct Material;
struct Sprite;

/// Fills its widget's box with a texture, else a sprite, else a rounded panel.
class Image final : public Component {
public:
    enum class Pattern { None, Stripes, Rays };
    /// Which way it grows with `fill`; `Round` is clockwise from the top.
    enum class FillMode { Right, Up, Round };

    Color color = kWhite;           ///< tints a sprite or texture
    std::optional<Color> gradient;  ///< the colour at the bottom
    float radius = 0;               ///< of the corners; a large one makes a pill or a circle
    float blur = 0;                 ///< the width of a soft edge
    float border = 0;
    Color borderColor = kBlack;  ///< also of every other stripe
    float shadow = 0;            ///< how far a soft shadow reaches
    Pattern pattern = Pattern::None;
    float patternSize = 16;  ///< the width of a stripe, or the number of rays

    Asset<Sprite> sprite;  ///< keeps its shape, in the middle of the box
    std::shared_ptr<RenderTexture> texture;
    Asset<Material> material;  ///< only whether it is greyscale counts

    float fill = 1;  ///< how much of it shows, 0..1
    FillMode fillMode = FillMode::Right;
    bool blocksInput = false;  ///< the pointer does not reach what lies behind it

    static void Describe(Schema<Image>& schema);
};

}  // namespace klomb
