/*
 * Turns UTF-8 text into positioned glyphs, at the style's size or smaller. `Typeset` decodes the
 * text once, then has `SetAtSize` break it at one em size after another, with `TakeLine` eating
 * the front of the text line by line. Lines are measured in ems, so a smaller em leaves room for
 * more letters on each.
 */
#include "engine/ui/typesetting.h"

#include <bit>
#include <limits>

namespace klomb {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 1.001f;  // so that a text fits a box measured from it

/// A byte that belongs to no character becomes a question mark.
std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte. 0xC3 0xA9 has length 2 and yields 3 << 6 | 0x29 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        // A sequence cut short becomes one question mark; the byte that broke it is still unread
        // and is decoded next.
        characters += length == 0 || (length > 1 && read == length) ? character : U'?';
    }
    return characters;
}

char32_t Capital(char32_t c) {
    const bool small = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
    return small ? c - (U'a' - U'A') : c;
}

/// Sets the start of `rest` as one line, broken after the last word that fits, and removes it.
TextBlock::Line TakeLine(std::u32string_view& rest, const TextStyle& style, float width) {
    const Font& font = Font::Of(style.font);
    TextBlock::Line line;
    struct {
        size_t next = 0;
        size_t letters = 0;
        float width = 0;
    } lastBreak;
    float pen = 0;
    Glyph previous = 0;

    size_t at = 0;
    for (; at < rest.size() && rest[at] != U'\n'; ++at) {
        const char32_t character = style.capitals ? Capital(rest[at]) : rest[at];
        const Glyph glyph = font.GlyphOf(character);
        const bool steady = style.steadyDigits && character >= U'0' && character <= U'9';
        const float natural = font.Advance(glyph);
        const float advance = steady ? font.DigitWidth() : natural;
        if (previous != 0 && !steady) pen += font.Kerning(previous, glyph);
        previous = steady ? 0 : glyph;

        if (character == U' ') {
            // Keeps the width before the space, so spaces at the break add nothing; in a run of
            // them the last one wins.
            if (!line.letters.empty()) lastBreak = {at + 1, line.letters.size(), line.width};
        } else if (pen + advance > width && lastBreak.next != 0) {
            // Drops the letters of the word that did not fit; the next call reads them again. With
            // no break to return to, a long word runs over and `Typeset` shrinks it.
            line.letters.resize(lastBreak.letters);
            line.width = lastBreak.width;
            rest.remove_prefix(lastBreak.next);
            return line;
        } else {
            // A steady digit 0.4 wide in a cell of 0.6 moves 0.1 to the right, into the middle.
            line.letters.push_back({glyph, pen + (advance - natural) / 2});
            line.width = pen + advance;
        }
        pen += advance + style.spacing;
    }
    // Takes the newline too, so one at the very end adds no empty line.
    rest.remove_prefix(std::min(at + 1, rest.size()));
    return line;
}

TextBlock SetAtSize(std::u32string_view text, const TextStyle& style, float em, float width) {
    TextBlock block{.em = em};
    while (!text.empty()) {
        block.lines.push_back(TakeLine(text, style, style.wrap ? width / em * kSlack : kUnlimited));
        block.extent.x = std::max(block.extent.x, block.lines.back().width);
    }
    // A line takes up one em; only those that follow add the leading.
    if (!block.lines.empty()) block.extent.y = 1 + (block.lines.size() - 1) * style.lineHeight;
    return block;
}

}  // namespace

TextBlock Typeset(std::string_view text, const TextStyle& style, Vec2 room) {
    const std::u32string characters = Decode(text);
    const Vec2 limit{room.x > 0 ? room.x : kUnlimited, room.y > 0 ? room.y : kUnlimited};
    for (float em = style.size;; em *= kShrinkStep) {
        TextBlock block = SetAtSize(characters, style, em, limit.x);
        const Vec2 excess = block.Size() / limit;
        const float worst = std::max(excess.x, excess.y);
        // Wrapped lines may already reach `kSlack` times the width, so this test has to allow more
        // than that.
        if (worst <= kSlack * kSlack) return block;
        // The breaks stay as they are here, so one division is enough: 300 wide in a room of 200
        // takes an em of 32 to 21.3. Several wrapped lines may break elsewhere at a smaller em,
        // hence the steps.
        if (!style.wrap || block.lines.size() == 1) {
            block.em /= worst;
            return block;
        }
    }
}

}  // namespace klomb
