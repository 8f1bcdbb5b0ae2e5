#pragma once

#include "engine/render/gl.h"

namespace klomb {

enum class DrawMode {
    Solid,    ///< depth tested and written, backs culled, no blending
    Blended,  ///< depth tested only, premultiplied blending
    Overlay,  ///< premultiplied blending only
    Replace   ///< none of them
};

void SetDrawMode(DrawMode mode);

/// Puts back the target, the program and the switches that it found, so that a picture can be
/// drawn in the middle of another.
class DrawingAside : GlObject {
public:
    DrawingAside();
    ~DrawingAside();

private:
    DrawMode _mode;
    GLint _framebuffer = 0;
    GLint _program = 0;
    GLint _viewport[4] = {};
    bool _scissors;
};

}  // namespace klomb
