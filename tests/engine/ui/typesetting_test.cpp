/*
 * Checks how text is broken into lines and shrunk to fit, how bytes become glyphs, and how glyph
 * widths add up. The tests call Typeset directly, without a scene or a window. A room of 0 on an
 * axis means no limit there.
 */
#include "engine/ui/typesetting.h"

#include <gmock/gmock.h>

namespace klomb {
namespace {

TEST(Typesetting, TextWrapsThenShrinksUntilItFits) {
    struct Case {
        std::string text;
        bool wrap;
        Vec2 room;
        size_t lines;
        bool shrinks;
    };
    // Wrapping breaks at spaces and not inside words, so the long word gets its own line and then
    // the text shrinks to fit 120. An empty line between two breaks counts, an empty text has
    // none.
    const std::vector<Case> cases{
        {"", true, {100, 40}, 0, false},
        {"Short", false, {200, 40}, 1, false},
        {"One\n\nThree", false, {0, 0}, 3, false},
        {"Far too long for its box", false, {200, 40}, 1, true},
        {"Too tall", false, {200, 10}, 1, true},
        {"Mind the stapler  please", true, {130, 0}, 3, false},
        {"Mind the stapler please", true, {200, 50}, 2, true},
        {"An unbreakablylongword", true, {120, 0}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextStyle style{.size = 32, .wrap = c.wrap};
        const TextBlock block = Typeset(c.text, style, c.room);
        EXPECT_EQ(block.lines.size(), c.lines);
        EXPECT_EQ(block.em < style.size, c.shrinks);
        for (const int axis : {0, 1}) {
            EXPECT_TRUE(c.room[axis] == 0 || block.Size()[axis] < c.room[axis] + 0.5f);
        }
    }
}

TEST(Typesetting, ReadsUtf8AndSurvivesBrokenBytes) {
    const auto glyphs = [](std::string_view text, TextStyle style = {}) {
        const TextBlock block = Typeset(text, style, {0, 0});
        std::vector<Glyph> all;
        for (const TextBlock::Letter& letter : block.lines.at(0).letters)
            all.push_back(letter.glyph);
        return all;
    };
    EXPECT_THAT(glyphs("é"), testing::ElementsAre(Font::Of(Typeface::Bold).GlyphOf(U'é')));
    EXPECT_EQ(glyphs("café", {.capitals = true}), glyphs("CAFÉ"));
    // A stray or cut-off sequence becomes one question mark, so E2 82 gives a single one and the z
    // after it survives. The last byte announces another that never comes.
    EXPECT_EQ(glyphs("x\x80y\xE2\x82z\xFF\xC3"), glyphs("x?y?z??"));
}

TEST(Typesetting, PairsAreKernedButSteadyDigitsKeepTheirWidth) {
    const auto width = [](std::string_view text) {
        return Typeset(text, {.steadyDigits = true}, {0, 0}).extent.x;
    };
    // Steady digits leave letter pairs kerned.
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.02f);
    EXPECT_FLOAT_EQ(width("1171"), width("8008"));
}

}  // namespace
}  // namespace klomb
