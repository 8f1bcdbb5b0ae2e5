/*
 * Describes a text's fields, finds out on enabling whether it stands in the world, and calls
 * `Typeset` only when the text, style or room differs from the cached one.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"

namespace klomb {

void Text::Describe(Schema<Text>& schema) {
    schema.Field("text", &Text::text);
    schema.Field("font", &Text::font);
    schema.Field("size", &Text::size);
    schema.Field("spacing", &Text::spacing);
    schema.Field("lineHeight", &Text::lineHeight);
    schema.Field("wrap", &Text::wrap);
    schema.Field("capitals", &Text::capitals);
    schema.Field("steadyDigits", &Text::steadyDigits);
    schema.Field("color", &Text::color);
    schema.Field("align", &Text::align);
    schema.Field("outline", &Text::outline);
    schema.Field("outlineColor", &Text::outlineColor);
    schema.Field("shadow", &Text::shadow);
    schema.Field("box", &Text::box);
}

void Text::OnEnable() {
    // A widget may be made first and put on its canvas later; its `Rect` gives it away.
    _standsInWorld = !Owner().GetAbove<Rect>() && !Owner().GetAbove<Canvas>();
}

const TextBlock& Text::SetIn(Vec2 room) const {
    const TextStyle& style = *this;
    // A room of (200, 0) takes slot 1 and (200, 50) slot 2, so measuring and drawing in turn do
    // not evict each other.
    Setting& setting = _settings[(room.x > 0) + (room.y > 0)];
    if (setting.room != room || setting.style != style || setting.text != text) {
        setting = {text, style, room, Typeset(text, style, room)};
    }
    // Refers into the slot, so setting another room with as many limited sides overwrites it.
    return setting.block;
}

}  // namespace klomb
