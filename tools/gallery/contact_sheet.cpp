/*
 * Lays pictures out in equal slots, left to right and from the top row down, in the order they
 * were added. Compose sizes the slots by the largest picture, copies the pictures in unscaled and
 * has Write letter two caption lines under each. Write blends white over what is there, taking
 * each letter's shape from a distance field that Sample reads between texels. Pixel row 0 is the
 * bottom of the sheet.
 */
#include "gallery/contact_sheet.h"

#include "engine/graphics/font.h"

namespace klomb {
namespace {

constexpr int kGap = 4;
constexpr int kCaptionHeight = 42;
constexpr Pixel kBackground{35, 40, 59};

/// Bilinear, from -0.5 far outside the outline to 0.5 far inside.
float Sample(const DistanceField& field, Vec2 texel) {
    // Texel centres lie at halves: 2.75 becomes 2.25, so texel 2 and its neighbour 3 blend by
    // 0.25.
    const Vec2 corner = glm::floor(texel - 0.5f);
    const Vec2 blend = texel - 0.5f - corner;
    const auto at = [&](int dx, int dy) {
        const glm::ivec2 p =
            glm::clamp(glm::ivec2(corner) + glm::ivec2(dx, dy), {}, field.size - 1);
        return field.texels[p.y * field.size.x + p.x] / 255.0f - 0.5f;
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), blend.x), Lerp(at(0, 1), at(1, 1), blend.x), blend.y);
}

/// White lettering from `pen` on, `em` pixels high unless it must shrink to fit `room`.
void Write(Pixels& sheet, std::string_view text, Vec2 pen, float em, float room, float opacity) {
    // Kept between calls, so that each glyph is rendered only once.
    static std::map<Glyph, DistanceField> fields;
    const Font& font = Font::Of(Typeface::Medium);
    float length = 0;
    for (const unsigned char letter : text) length += font.Advance(font.GlyphOf(letter));
    // `length` is in ems: 16 of them in a room of 208 shrink 18 pixels to 13. The floor of 1
    // avoids dividing by zero for empty text.
    em = std::min(em, room / std::max(length, 1.0f));
    const float scale = em / DistanceField::kTexelsPerEm;

    for (const unsigned char letter : text) {
        const Glyph glyph = font.GlyphOf(letter);
        if (!fields.contains(glyph)) fields[glyph] = font.Render(glyph);
        const DistanceField& field = fields[glyph];
        const Vec2 corner = pen + Vec2(field.corner) * scale;
        const glm::ivec2 from = glm::max(corner, 0.0f);
        const glm::ivec2 to =
            glm::min(corner + Vec2(field.size) * scale, Vec2(sheet.width, sheet.height));
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const Vec2 texel = (Vec2(x, y) + 0.5f - corner) / scale;
                // Now the distance to the outline in sheet pixels. Adding 0.5 below makes a pixel
                // centred on the outline half covered, which smooths the edge.
                const float inside = Sample(field, texel) * 2 * DistanceField::kSpread * scale;
                const float cover = Clamp01(inside + 0.5f) * opacity;
                Pixel& pixel = sheet.data[y * sheet.width + x];
                for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                    *channel = static_cast<uint8_t>(Lerp<float>(*channel, 255, cover));
                }
            }
        }
        pen.x += font.Advance(glyph) * em;
    }
}

}  // namespace

void ContactSheet::Add(Pixels picture, std::string label, std::string note) {
    _cells.push_back({std::move(picture), std::move(label), std::move(note)});
}

// Needs at least one cell, since the slot size and the count serve as divisors.
Pixels ContactSheet::Compose(int columns) const {
    glm::ivec2 slot{0};
    for (const Cell& cell : _cells) {
        slot = glm::max(slot, {cell.picture.width + kGap, cell.picture.height + kCaptionHeight});
    }
    const int count = static_cast<int>(_cells.size());
    if (columns == 0) {
        // 7 cells in slots of 224 by 362 give 4.1, so 5 columns and 2 rows; the next line makes
        // that 4 columns, filling the rows with 4 and 3 rather than 5 and 2.
        const float widest = std::ceil(std::sqrt(1.5f * count * slot.y / slot.x));
        columns = std::ceil(count / std::ceil(count / widest));  // evens out the last row
    }
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;

    // The last column needs no gap after it.
    Pixels sheet{columns * slot.x - kGap, rows * slot.y};
    sheet.data.assign(static_cast<size_t>(sheet.width) * sheet.height, kBackground);
    for (int i = 0; i < count; ++i) {
        const auto& [picture, label, note] = _cells[i];
        // Rows count from the bottom, so the first cells get the highest: of 5 cells in 3 columns,
        // cell 0 is in row 1 and cell 4 in row 0.
        const glm::ivec2 corner = glm::ivec2(i % columns, rows - 1 - i / columns) * slot;
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(&picture.data[y * picture.width], picture.width,
                        &sheet.data[(corner.y + kCaptionHeight + y) * sheet.width + corner.x]);
        }
        Write(sheet, label, Vec2(corner) + Vec2(6, 25), 18, slot.x - 16.0f, 1);
        Write(sheet, note, Vec2(corner) + Vec2(6, 8), 15, slot.x - 16.0f, 0.7f);
    }
    return sheet;
}

}  // namespace klomb
