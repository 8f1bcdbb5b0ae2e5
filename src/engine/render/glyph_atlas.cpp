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

    // Half a texel in, so that no neighbour bleeds over. The field's first row is its top.
    const Vec2 size = Vec2(field.size) - 1.0f;
    const Vec2 topLeft = Vec2(field.corner) + Vec2(0.5f, -0.5f);
    const auto ems = [&](Vec2 at) { return (topLeft + at) / float{DistanceField::kTexelsPerEm}; };
    const auto uv = [&](Vec2 at) { return (Vec2(place) + 0.5f + at) / float{kSide}; };
    return _entries[{typeface, glyph}] = {.ems = {ems({0, -size.y}), ems({size.x, 0})},
                                          .uv = {uv({0, size.y}), uv({size.x, 0})}};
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
