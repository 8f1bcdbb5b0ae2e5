#pragma once

#include "game/level/particle_resetter.h"

namespace klomb {

class TrailRenderer;

/// Dust and a trail behind the runner during a coffee sprint.
class SprintDustParticles final : public ParticleResetter {
public:
    Ref<TrailRenderer> trailRenderer;

    static void Describe(Schema<SprintDustParticles>& schema);
    void OnEnable() override;

private:
    void OnSprintBegin();
    void OnSprintEnd();
    void ClearTrail();
};

}  // namespace klomb
