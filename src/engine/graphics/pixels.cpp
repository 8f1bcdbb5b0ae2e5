/*
 * Turns colours into bytes, and pictures into packed RGB rows for a PNG file.
 */
#include "engine/graphics/pixels.h"

#include <stb_image_write.h>

namespace klomb {

Pixel Pixel::FromColor(const Color& color) {
    // Adding a half makes the cast round to the nearest: 0.5 becomes 127.5, then 128.
    const auto byte = [](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never below zero
        return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Pixels Pixels::Blank(int width, int height) {
    return {width, height, std::vector<Pixel>(width * height)};
}

std::vector<std::uint8_t> Pixels::Rgb() const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(data.size() * 3);
    for (const Pixel pixel : data) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    return rgb;
}

bool Pixels::SavePng(const std::filesystem::path& file) const {
    // Our rows start at the bottom and those of a PNG at the top. The setting is global to stb and
    // stays on.
    stbi_flip_vertically_on_write(true);
    return stbi_write_png(file.c_str(), width, height, 3, Rgb().data(), width * 3) != 0;
}

}  // namespace klomb
