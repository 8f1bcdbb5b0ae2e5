#include "engine/graphics/font.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>
#include <stb_truetype.h>

namespace klomb {

struct Font::Face {
    std::vector<unsigned char> file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    stbtt_fontinfo pairs{};  ///< FreeType does not read the kerning of OpenType fonts

    ~Face() { FT_Done_FreeType(library); }
    float Ems(long units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

const Font& Font::Of(Typeface typeface) {
    static constexpr std::array kFiles{
        KLOMB_TEXT_FONTS "/LeagueSpartan-Medium.otf", KLOMB_TEXT_FONTS "/LeagueSpartan-Bold.otf",
        KLOMB_TEXT_FONTS "/LeagueSpartan-Black.otf", KLOMB_ICON_FONT};
    static std::array<std::optional<Font>, kFiles.size()> fonts;

    const auto index = static_cast<size_t>(typeface);
    if (!fonts[index]) fonts[index].emplace(kFiles[index]);
    return *fonts[index];
}

Font::Font(const std::string& path) : _face(std::make_unique<Face>()) {
    std::ifstream stream(path, std::ios::binary);
    auto& file = _face->file;
    file.assign(std::istreambuf_iterator<char>(stream), {});
    if (FT_Init_FreeType(&_face->library) != 0 ||
        FT_New_Memory_Face(_face->library, file.data(), std::ssize(file), 0, &_face->outlines) !=
            0 ||
        !stbtt_InitFont(&_face->pairs, file.data(), 0)) {
        throw std::runtime_error(path + ": cannot read this font");
    }
    FT_Property_Set(_face->library, "bsdf", "spread", &DistanceField::kSpread);
    FT_Set_Pixel_Sizes(_face->outlines, 0, DistanceField::kTexelsPerEm);

    FT_Load_Glyph(_face->outlines, GlyphOf('H'), FT_LOAD_NO_SCALE);
    _capHeight = _face->Ems(_face->outlines->glyph->metrics.horiBearingY);
    for (char32_t digit = '0'; digit <= '9'; ++digit) {
        _digitWidth = std::max(_digitWidth, Advance(GlyphOf(digit)));
    }
}

Font::~Font() = default;

Glyph Font::GlyphOf(char32_t character) const {
    const Glyph glyph = FT_Get_Char_Index(_face->outlines, character);
    return glyph != 0 ? glyph : FT_Get_Char_Index(_face->outlines, '?');
}

std::optional<Glyph> Font::Named(const std::string& name) const {
    const Glyph glyph = FT_Get_Name_Index(_face->outlines, name.c_str());
    return glyph != 0 ? std::optional(glyph) : std::nullopt;
}

float Font::Advance(Glyph glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(_face->outlines, glyph, FT_LOAD_NO_SCALE, &units);
    return _face->Ems(units);
}

float Font::Kerning(Glyph left, Glyph right) const {
    return _face->Ems(
        stbtt_GetGlyphKernAdvance(&_face->pairs, static_cast<int>(left), static_cast<int>(right)));
}

float Font::Middle() const {
    return _face->Ems(_face->outlines->ascender + _face->outlines->descender) / 2;
}

DistanceField Font::Render(Glyph glyph) const {
    // By way of a bitmap: much faster than from the outline, and right where contours overlap.
    const FT_GlyphSlot slot = _face->outlines->glyph;
    if (FT_Load_Glyph(_face->outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
        slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    return {.size = {bitmap.width, bitmap.rows},
            .corner = {slot->bitmap_left, slot->bitmap_top},
            .texels = {bitmap.buffer, bitmap.buffer + bitmap.width * bitmap.rows}};
}

}  // namespace klomb
