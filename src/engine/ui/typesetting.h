#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/font.h"

namespace klomb {

/// All that decides where the letters of a text go.
struct TextStyle {
    Typeface font = Typeface::Bold;
    float size = 32;           ///< of an em
    float spacing = 0;         ///< ems added between letters
    float lineHeight = 1.15f;  ///< ems
    bool wrap = false;
    bool capitals = false;
    bool steadyDigits = false;  ///< all digits equally wide, so that a counter does not jitter

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. Lengths are in ems.
struct TextBlock {
    struct Letter {
        Glyph glyph;
        float x;  ///< from the start of its line
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    std::vector<Line> lines;
    Vec2 extent{0};
    float em = 0;  ///< the style's size, or less where the text had to shrink

    Vec2 Size() const { return extent * em; }
};

/// Sets UTF-8 text, shrinking it until it fits `room`. A side of 0 sets no limit.
TextBlock Typeset(std::string_view text, const TextStyle& style, Vec2 room);

}  // namespace klomb
