/*
 * Switches the dust and the trail on when a sprint begins and off when it ends or the runner dies.
 * A coordinate reset also clears the trail and stops dust that is playing outside a sprint.
 */
#include "game/character/runner/sprint_dust_particles.h"

#include "engine/particles/emitter.h"
#include "engine/particles/renderers.h"
#include "game/character/runner/character_motor.h"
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
    // A death in mid-sprint thus stops the effects without waiting for the sprint's own end event.
    Listen(Events::PLAYER_KILLED, this, &SprintDustParticles::OnSprintEnd);
    Listen(Events::COORDINATE_RESET, this, &SprintDustParticles::OnCoordinateReset);
}

void SprintDustParticles::OnSprintBegin() {
    _particleSystem->Play();
    trailRenderer->SetEnabled(true);
}

void SprintDustParticles::OnSprintEnd() {
    trailRenderer->SetEnabled(false);
    _particleSystem->Stop();
}

// The particles themselves have moved with the world by now.
void SprintDustParticles::OnCoordinateReset(float) {
    // Points laid down before the reset would otherwise be joined to the runner's new position by
    // a long streak.
    if (trailRenderer->IsEnabled()) trailRenderer->Clear();
    // Until a motor has been loaded this is false, so the dust is stopped.
    const bool sprinting =
        _motor && _motor->GetCurrentCharacterState() == CharacterMotor::CharacterState::Sprinting;
    if (_particleSystem->IsPlaying() && !sprinting) _particleSystem->Stop();
}

}  // namespace klomb
