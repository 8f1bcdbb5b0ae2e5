#pragma once

#include "engine/particles/emitter.h"

/// How deaths and fires turn their emitters up and down.
namespace klomb::ParticleSystemExtension {

/// In particles a second.
inline void SetEmissionRate(Emitter& emitter, float emissionRate) {
    emitter.rate = emissionRate;
}

inline float GetEmissionRate(const Emitter& emitter) {
    return emitter.rate;
}

inline void EnableEmission(Emitter& emitter, bool enabled) {
    emitter.emission = enabled;
}

}  // namespace klomb::ParticleSystemExtension
