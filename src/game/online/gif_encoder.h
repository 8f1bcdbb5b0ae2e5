#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "game/online/gif_frame.h"

namespace klomb {

/// Writes an animated GIF89a file frame by frame. Each frame gets a palette of its own, learned
/// from its colours: the first frame's is the file's global table, later ones carry a local one.
/// Misuse (a frame before `Start`, `Finish` or `Cancel` before it, frames of different sizes)
/// throws `std::logic_error`; a file that cannot be written is told by `Start` and `Finish`.
class GifEncoder {
public:
    /// `repeat`: 0 loops for ever, a count above 0 plays that many more times, below 0 plays
    /// once with no loop block. `quality` (clamped to 1..100) is the quantiser's sampling
    /// factor: 1 learns from every pixel, higher is faster and coarser.
    GifEncoder(int repeat, int quality);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    /// Each frame's time on screen, rounded to hundredths of a second.
    void SetDelay(int milliseconds);

    /// Creates the file or empties an existing one, and writes the header. False, with nothing
    /// started, if it cannot be opened.
    [[nodiscard]] bool Start(const std::filesystem::path& file);
    /// `frame.Data` must hold `Width` x `Height` colours; every frame has the first one's size.
    void AddFrame(const GifFrame& frame);
    /// Ends and closes the file. True if every byte reached it; after that the next frame
    /// starts a new file's first.
    [[nodiscard]] bool Finish();
    /// Finishes and deletes the file.
    void Cancel();

private:
    static constexpr int kMappedBits = 16;  ///< remembered colours: 65 536

    void Write(const std::vector<std::uint8_t>& bytes);

    int _repeat;
    int _frameDelay = 0;  ///< hundredths of a second
    int _sampleInterval;
    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    bool _failed = false;  ///< a write went wrong
    bool _isFirstFrame = true;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;         ///< the frame, top row first, as R, G, B
    std::vector<std::uint8_t> _indexedPixels;  ///< one palette entry a pixel
    std::vector<std::uint8_t> _bytes;          ///< the frame's part of the file
    std::vector<std::uint32_t> _mappedColors;  ///< a colour with bit 24 set, or 0 for none
    std::vector<std::uint8_t> _mappedIndices;  ///< its palette entry
};

}  // namespace klomb
