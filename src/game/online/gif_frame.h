#pragma once

#include <vector>

#include "engine/graphics/pixels.h"

namespace klomb {

/// One captured picture of the replay, on its way to the GIF file.
struct GifFrame {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Data;  ///< `Width` x `Height`, row by row, from the bottom row up
};

}  // namespace klomb
