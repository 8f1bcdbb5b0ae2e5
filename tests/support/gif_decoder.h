#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace klomb {

/// Reads back an animated GIF, written with nothing shared with the game's encoder. Every
/// departure from the format it meets is a `std::runtime_error`.
struct DecodedGif {
    using Rgb = std::array<std::uint8_t, 3>;
    struct Frame {
        int delay = 0;  ///< hundredths of a second
        bool localTable = false;
        std::vector<Rgb> pixels;   ///< top row first
        std::vector<int> indices;  ///< the table entry of each pixel
        std::vector<Rgb> table;    ///< the colour table it was drawn with
        int tableResets = 0;       ///< clear codes after the first one
    };

    int width = 0;
    int height = 0;
    int loops = -1;  ///< -1 with no loop block, 0 for ever
    std::vector<Frame> frames;

    static DecodedGif Read(const std::filesystem::path& file);
    static DecodedGif Parse(const std::string& bytes);
};

}  // namespace klomb
