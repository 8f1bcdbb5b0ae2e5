#include "engine/graphics/pixels.h"

#include <stb_image_write.h>

namespace klomb {

Pixel Pixel::FromColor(const Color& color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Pixels Pixels::Blank(int width, int height) {
    return {width, height, std::vector<Pixel>(width * height)};
}

bool Pixels::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(data.size() * 3);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = At(x, y);
            rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace klomb
