#pragma once

#include "game/level/particle_resetter.h"

namespace klomb {

class CharacterMotor;
class TrailRenderer;

/// Dust and a trail behind the runner during a coffee sprint.
class SprintDustParticles final : public ParticleResetter {
public:
    Ref<TrailRenderer> trailRenderer;

    static void Describe(Schema<SprintDustParticles>& schema);
    void OnEnable() override;
    /// By the motor that has just put it under the runner.
    void Load(CharacterMotor& motor) { _motor = motor; }

private:
    void OnSprintBegin();
    void OnSprintEnd();
    void OnCoordinateReset(float distance);

    Ref<CharacterMotor> _motor;
};

}  // namespace klomb
