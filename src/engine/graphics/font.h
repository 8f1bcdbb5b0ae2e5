#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/distance_field.h"

namespace klomb {

/// Three weights of the game's lettering, and the icon set.
enum class Typeface { Medium, Bold, Black, Icons };

/// A shape's number within its font.
using Glyph = unsigned;

/// The measures and shapes of one typeface. Lengths are in ems.
class Font {
public:
    /// Opens the file on first use; throws if it is gone.
    static const Font& Of(Typeface typeface);

    explicit Font(const std::string& path);
    ~Font();

    /// A question mark stands in for a character that the font lacks.
    Glyph GlyphOf(char32_t character) const;
    /// An icon by its name, such as "coffee".
    std::optional<Glyph> Named(const std::string& name) const;

    float Advance(Glyph glyph) const;
    /// What to add to the advance between these two neighbours.
    float Kerning(Glyph left, Glyph right) const;
    float CapHeight() const { return _capHeight; }
    /// The advance of the widest digit.
    float DigitWidth() const { return _digitWidth; }
    /// How far the middle of an icon's em square lies above the baseline.
    float Middle() const;

    DistanceField Render(Glyph glyph) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    float _digitWidth = 0;
};

}  // namespace klomb
