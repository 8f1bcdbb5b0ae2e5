/*
 * Parses hex colours into a table once, then resolves texts that name an entry, optionally with a
 * shade and an alpha factor. `Read` strips the factors off the end of the text before it looks up
 * what is left.
 */
#include "engine/content/palette.h"

#include <charconv>

#include <fmt/format.h>

#include "base/text.h"

namespace klomb {
namespace {

Color ReadHex(const Json& json) {
    const std::string digits = json.AsString() + (json.AsString().size() == 7 ? "FF" : "");
    const char* end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // Nine characters are the `#` and eight digits. Comparing the end pointer rejects a text where
    // parsing stops early at a character that is not a hex digit.
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        json.Fail("expected a colour such as \"#F4EFE6\"");
    }
    return Color::FromVector(Vec4(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255) /
                             255.0f);
}

/// Cuts `mark` and the number after it off the end of `name`; 1 if there is no such mark.
float TakeFactor(std::string& name, char mark, const Json& where) {
    const size_t at = name.rfind(mark);
    if (at == name.npos) return 1;
    const std::optional<float> factor = ParseFloat(std::string_view(name).substr(at + 1));
    if (!factor) where.Fail(fmt::format("expected a number after \"{}\"", mark));
    name.resize(at);
    return *factor;
}

}  // namespace

Palette::Palette(const Json& file) {
    for (const auto& [name, value] : file.AsObject()) _colors[name] = ReadHex(value);
}

Color Palette::Read(const Json& json) const {
    std::string name = json.AsString();
    const float alpha = TakeFactor(name, '@', json);
    const float shade = TakeFactor(name, '*', json);
    const auto found = _colors.find(name);
    if (found == _colors.end()) json.Fail(fmt::format("unknown colour \"{}\"", name));

    const Color color = found->second;
    // The distance from 1 is the amount mixed in: 0.8 goes 0.2 of the way to black, 1.25 goes 0.25
    // of the way to white.
    return Lerp(color, shade < 1 ? kBlack : kWhite, std::abs(shade - 1)).WithAlpha(color.a * alpha);
}

}  // namespace klomb
