#include "engine/render/glyph_atlas.h"

namespace klomb {

GlyphAtlas::Entry GlyphAtlas::Find(Typeface typeface, Glyph glyph) {
    if (const auto found = _entries.find({typeface, glyph}); found != _entries.end()) {
        return found->second;
    }
    const DistanceField field = Font::Of(typeface).Render(glyph);
    if (field.texels.empty()) return {};
    const glm::ivec2 place = Reserve(field.size);
    _texture.Write(place, field.size, field.texels.data());

    // From the first texel's centre to the last one's, so that no neighbour bleeds over.
    const auto span = [&](Vec2 first, float unit) {
        return Box{first / unit, (first + Vec2(field.size - 1)) / unit};
    };
    return _entries[{typeface, glyph}] = {.ems = span(field.corner, DistanceField::kTexelsPerEm),
                                          .uv = span(Vec2(place) + 0.5f, kSide)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_cursor.x + size.x > kSide) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_cursor.y + size.y > kSide) {  // full: start again with what is still in use
        _entries.clear();
        _cursor = {0, 0};
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    _cursor.x += size.x;
    return {_cursor.x - size.x, _cursor.y};
}

}  // namespace klomb
