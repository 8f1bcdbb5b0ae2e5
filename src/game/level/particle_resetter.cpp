/*
 * Moves the particles of a playing emitter back along z by the distance of each coordinate reset.
 */
#include "game/level/particle_resetter.h"

#include "engine/particles/emitter.h"
#include "game/core/events.h"

namespace klomb {

void ParticleResetter::Describe(Schema<ParticleResetter>& schema) {
    schema.Field("_particleSystem", &ParticleResetter::_particleSystem);
}

void ParticleResetter::OnEnable() {
    // Settled before listening starts, because the handler uses the emitter without checking it.
    if (!_particleSystem) _particleSystem = Owner().Get<Emitter>();
    Listen(Events::COORDINATE_RESET, this, &ParticleResetter::OnCoordinateReset);
}

void ParticleResetter::OnCoordinateReset(float distance) {
    if (_particleSystem->IsPlaying()) _particleSystem->MoveParticles({0, 0, -distance});
}

}  // namespace klomb
