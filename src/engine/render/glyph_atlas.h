#pragma once

#include <map>

#include "engine/graphics/font.h"
#include "engine/render/gl.h"
#include "engine/ui/box.h"

namespace klomb {

/// One texture with the distance field of every letter and icon drawn so far.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;

    struct Entry {
        Box ems;  ///< from the pen
        Box uv;
    };

    Entry Find(Typeface typeface, Glyph glyph);
    const GlTexture& Texture() const { return _texture; }

private:
    glm::ivec2 Reserve(glm::ivec2 size);

    GlTexture _texture{{kSide, kSide}, GL_R8};
    std::map<std::pair<Typeface, Glyph>, Entry> _entries;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace klomb
