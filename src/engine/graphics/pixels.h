#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/color.h"

namespace klomb {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static Pixel FromColor(const Color& color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Pixel> data;  ///< row by row, from the bottom row up

    /// An opaque black picture.
    static Pixels Blank(int width, int height);

    /// `x` and `y` count from the bottom left.
    Pixel At(int x, int y) const { return data[y * width + x]; }
    /// Three bytes a pixel, in the same order.
    std::vector<std::uint8_t> Rgb() const;
    /// Writes the colours without their alpha. False if the file could not be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace klomb
