#pragma once

#include <memory>

#include "engine/render/gl.h"
#include "engine/render/quality.h"

namespace klomb {

inline constexpr int kMaxLamps = 4;  ///< lights on one mesh beside the key light

/// What few meshes need is compiled out of the shader for the others, because a software renderer
/// pays for every line at every pixel.
struct LitVariant {
    Quality quality;
    bool metal;
    bool lamps;

    auto operator<=>(const LitVariant&) const = default;
};

std::unique_ptr<GlProgram> MakeLitProgram(const LitVariant& variant);

/// Draws meshes in plain white, for depth and masks.
std::unique_ptr<GlProgram> MakeFlatProgram();

}  // namespace klomb
