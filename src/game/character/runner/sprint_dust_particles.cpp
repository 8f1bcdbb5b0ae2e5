#include "game/character/runner/sprint_dust_particles.h"

#include "engine/particles/emitter.h"
#include "engine/particles/renderers.h"
#include "game/core/events.h"

namespace klomb {

void SprintDustParticles::Describe(Schema<SprintDustParticles>& schema) {
    schema.Inherit<ParticleResetter>();
    schema.Required("trailRenderer", &SprintDustParticles::trailRenderer);
}

void SprintDustParticles::OnEnable() {
    ParticleResetter::OnEnable();
    Listen(Events::SPRINT_BEGIN, this, &SprintDustParticles::OnSprintBegin);
    Listen(Events::SPRINT_END, this, &SprintDustParticles::OnSprintEnd);
    Listen(Events::PLAYER_KILLED, this, &SprintDustParticles::OnSprintEnd);
    Listen(Events::COORDINATE_RESET, this, &SprintDustParticles::ClearTrail);
}

void SprintDustParticles::OnSprintBegin() {
    _particleSystem->Play();
    trailRenderer->SetEnabled(true);
}

void SprintDustParticles::OnSprintEnd() {
    trailRenderer->SetEnabled(false);
    _particleSystem->Stop();
}

void SprintDustParticles::ClearTrail() {
    trailRenderer->Clear();
}

}  // namespace klomb
