#pragma once

#include "base/color.h"

namespace klomb {

struct Particle {
    Vec3 position;  ///< in the world, or from the emitter if that keeps its particles local
    Vec3 velocity;
    Color color;
    float size = 1;
    float angle = 0;  ///< degrees
    float spin = 0;
    float age = 0;
    float lifetime = 1;

    /// 0 at birth, 1 at death.
    float Life() const { return age / lifetime; }
};

}  // namespace klomb
