/*
 * Maps the names that content uses to the settings of a picture or panel; `texture` has no name
 * among them, so it is set from code, while a sprite, a material and the panel's looks can all
 * come from content.
 */
#include "engine/ui/image.h"

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

namespace klomb {

void Image::Describe(Schema<Image>& schema) {
    schema.Field("color", &Image::color);
    schema.Field("gradient", &Image::gradient);
    schema.Field("radius", &Image::radius);
    schema.Field("blur", &Image::blur);
    schema.Field("border", &Image::border);
    schema.Field("borderColor", &Image::borderColor);
    schema.Field("shadow", &Image::shadow);
    schema.Field("pattern", &Image::pattern);
    schema.Field("patternSize", &Image::patternSize);
    schema.Field("sprite", &Image::sprite);
    schema.Field("material", &Image::material);
    schema.Field("fill", &Image::fill);
    schema.Field("fillMode", &Image::fillMode);
    schema.Field("blocksInput", &Image::blocksInput);
}

}  // namespace klomb
