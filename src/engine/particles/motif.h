#pragma once

#include "engine/graphics/pixels.h"

namespace klomb {

/// The shapes that effects are drawn with. Each is painted in grey and takes any colour.
enum class Motif {
    Droplet,   ///< a glossy ball
    Puff,      ///< a matt, lumpy cloud
    Flame,     ///< a lumpy blob with a hot core
    Tongue,    ///< a lick of flame, pointing up
    Glow,      ///< fades from the middle to nothing
    Spark,     ///< a streak with a hot core
    Star,      ///< five points
    Sparkle,   ///< four thin points
    Paper,     ///< a written sheet; tumbles
    Confetti,  ///< a plain slip; tumbles
    Disc,      ///< flat, with a soft edge
    Ring,
    Splat,  ///< a flat, ragged blot
    Band,   ///< the same all along, soft at its sides: for trails and lines
    Beam,   ///< a band with a hot core
};

/// The sheet holds brightness divided by this, so that a highlight can outshine its colour.
inline constexpr float kMotifBrightest = 2;

/// One picture with every motif on it, premultiplied by its alpha.
Pixels PaintMotifSheet();

/// Where a point of a motif, -1..1 from its bottom left, lies on the sheet.
Vec2 OnMotifSheet(Motif motif, Vec2 point);

}  // namespace klomb
