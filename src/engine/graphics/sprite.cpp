/*
 * Loads a sprite from JSON: either a glyph looked up in the icon font, or a portrait whose fields
 * `Describe` lists and whose limits `Open` checks once they have been read.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/model.h"
#include "engine/scene/template.h"

namespace klomb {
namespace {

constexpr std::string_view kIconPrefix = "icon:";

}  // namespace

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Field("template", &Sprite::subject);
    schema.Field("model", &Sprite::model);
    schema.Field("material", &Sprite::material);
    schema.Field("frame", &Sprite::frame);
    schema.Field("angle", &Sprite::angle);
    schema.Field("zoom", &Sprite::zoom);
    schema.Field("offset", &Sprite::offset);
    schema.Field("size", &Sprite::size);
}

void Sprite::Open(const Json& source, Content& content) {
    if (source.IsString() && source.AsString().starts_with(kIconPrefix)) {
        // The name is what follows the prefix: "icon:star" looks up "star".
        icon = Font::Of(Typeface::Icons).Named(source.AsString().substr(kIconPrefix.size()));
        if (!icon) source.Fail("there is no " + source.AsString());
        // An icon leaves here, before the checks below, which it would fail for having neither
        // template nor model.
        return;
    }
    Read(content.Definition(source), *this, Reader{content});
    // Each `!` turns an asset into set or unset, so this catches both being given as well as
    // neither.
    if (!subject == !model) source.Fail("a sprite shows either a template or a model");
    if (zoom <= 0) source.Fail("a sprite's zoom must be above 0");
    if (size < 16 || size > 1024) source.Fail("a sprite's size is 16 to 1024");
}

}  // namespace klomb
