#pragma once

#include <memory>

#include "engine/render/gl.h"

namespace klomb {

inline constexpr int kMaxLamps = 4;  ///< lights on one mesh beside the key light

/// The shader of lit meshes. What few of them need is compiled out of it for the others, because
/// a software renderer pays for every line at every pixel.
std::unique_ptr<GlProgram> MakeLitProgram(bool metal, bool lamps);

/// Draws meshes in plain white, for depth and masks.
std::unique_ptr<GlProgram> MakeFlatProgram();

}  // namespace klomb
