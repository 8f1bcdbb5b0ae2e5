/*
 * Reads font files and answers in ems, whatever units a file uses. FreeType supplies the glyph
 * numbers, measures and outlines, and stb_truetype the kerning, both from the same bytes in
 * memory. `Render` has FreeType walk an outline through `Tracer`, which flattens it into edges for
 * `DistanceField::Of`. Loading a glyph overwrites the face's single glyph slot, so its data must
 * be used before the next load.
 */
#include "engine/graphics/font.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <stb_truetype.h>

namespace klomb {
namespace {

/// Follows a glyph's outline in straight edges. Its steps answer 0 for success, as FreeType asks.
struct Tracer {
    static constexpr int kEdgesPerCurve = 10;

    float scale;
    Vec2 pen{0};
    std::vector<DistanceField::Edge> edges;

    int Jump(const FT_Vector* to) {
        pen = Vec2(to->x, to->y) * scale;
        return 0;
    }

    /// A line or a Bézier curve from the pen, by its remaining points.
    int Draw(std::initializer_list<const FT_Vector*> points) {
        // The pen is copied first, because it moves along while the curve's control points must
        // stay put.
        std::vector<Vec2> controls{pen};
        for (const FT_Vector* point : points) controls.push_back(Vec2(point->x, point->y) * scale);
        const int count = points.size() == 1 ? 1 : kEdgesPerCurve;
        for (int step = 1; step <= count; ++step) {
            // De Casteljau's method: neighbours are mixed until one point is left. Halfway along,
            // controls 0, 4, 4 become 2, 4 and then 3. A line has a single step, which lands on
            // its end.
            std::vector<Vec2> blend = controls;
            for (; blend.size() > 1; blend.pop_back()) {
                for (size_t i = 0; i + 1 < blend.size(); ++i) {
                    blend[i] = glm::mix(blend[i], blend[i + 1], static_cast<float>(step) / count);
                }
            }
            edges.push_back({pen, blend[0]});
            pen = blend[0];
        }
        return 0;
    }
};

}  // namespace

struct Font::Face {
    // Both libraries read from these bytes without copying them, so they must stay unchanged for
    // as long as the face lives.
    std::vector<unsigned char> file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    stbtt_fontinfo pairs{};  ///< FreeType does not read the kerning of OpenType fonts

    // This also frees `outlines`. It runs before the members are destroyed, so `file` is still
    // there.
    ~Face() { FT_Done_FreeType(library); }
    float Ems(long units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

const Font& Font::Of(Typeface typeface) {
    // In the order of `Typeface`, whose value is the index.
    static constexpr std::array kFiles{
        KLOMB_TEXT_FONTS "/LeagueSpartan-Medium.otf", KLOMB_TEXT_FONTS "/LeagueSpartan-Bold.otf",
        KLOMB_TEXT_FONTS "/LeagueSpartan-Black.otf", KLOMB_ICON_FONT};
    static std::array<std::optional<Font>, kFiles.size()> fonts;

    const auto index = static_cast<size_t>(typeface);
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!fonts[index]) fonts[index].emplace(kFiles[index]);
    return *fonts[index];
}

Font::Font(const std::string& path) : _face(std::make_unique<Face>()) {
    std::ifstream stream(path, std::ios::binary);
    auto& file = _face->file;
    file.assign(std::istreambuf_iterator<char>(stream), {});
    // A file that cannot be opened leaves `file` empty, which ends up here as well. The order
    // counts, as the face needs the library.
    if (FT_Init_FreeType(&_face->library) != 0 ||
        FT_New_Memory_Face(_face->library, file.data(), std::ssize(file), 0, &_face->outlines) !=
            0 ||
        !stbtt_InitFont(&_face->pairs, file.data(), 0)) {
        throw std::runtime_error(path + ": cannot read this font");
    }
    // Unscaled loading keeps the measures in font units, as `Ems` expects.
    FT_Load_Glyph(_face->outlines, GlyphOf('H'), FT_LOAD_NO_SCALE);
    _capHeight = _face->Ems(_face->outlines->glyph->metrics.horiBearingY);
    for (char32_t digit = '0'; digit <= '9'; ++digit) {
        _digitWidth = std::max(_digitWidth, Advance(GlyphOf(digit)));
    }
}

Font::~Font() = default;

Glyph Font::GlyphOf(char32_t character) const {
    const Glyph glyph = FT_Get_Char_Index(_face->outlines, character);
    // FreeType answers 0 for a character without a glyph.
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
    // The descender is negative: 800 and -200 in an em of 1000 give 0.3.
    return _face->Ems(_face->outlines->ascender + _face->outlines->descender) / 2;
}

DistanceField Font::Render(Glyph glyph) const {
    if (FT_Load_Glyph(_face->outlines, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    using Point = const FT_Vector*;
    static constexpr FT_Outline_Funcs kSteps{
        [](Point to, void* tracer) { return static_cast<Tracer*>(tracer)->Jump(to); },
        [](Point to, void* tracer) { return static_cast<Tracer*>(tracer)->Draw({to}); },
        [](Point a, Point to, void* tracer) {
            return static_cast<Tracer*>(tracer)->Draw({a, to});
        },
        [](Point a, Point b, Point to, void* tracer) {
            return static_cast<Tracer*>(tracer)->Draw({a, b, to});
        }};
    // Texels per font unit: with 1000 units to the em, 80 / 1000 = 0.08.
    Tracer tracer{_face->Ems(DistanceField::kTexelsPerEm)};
    // FreeType closes each contour with a line back to its start, which the distance field relies
    // on. A blank glyph such as a space gives no edges and so an empty field.
    FT_Outline_Decompose(&_face->outlines->glyph->outline, &kSteps, &tracer);
    return DistanceField::Of(tracer.edges);
}

}  // namespace klomb
