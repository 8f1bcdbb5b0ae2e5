#include "engine/particles/particle_system.h"

#include "engine/particles/emitter.h"

namespace klomb {

// Seeded from a copy, which leaves the scene's own stream as it is.
ParticleSystem::ParticleSystem(Scene& scene) : _scene(scene), _random(Random(scene.Rng()).Next()) {}

void ParticleSystem::Update() {
    const float seconds = _scene.Time().delta;
    _scene.ForEach<Emitter>([&](Emitter& emitter) { emitter.Advance(seconds, _random); });
}

}  // namespace klomb
