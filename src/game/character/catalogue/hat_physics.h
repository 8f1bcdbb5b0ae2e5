#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Hides a worn hat under a helmet, and lets it fall at death.
class HatPhysics final : public Component {
public:
    void OnEnable() override;
    void Start() override { SetSolid(false); }

    void SetHatDeathForce(Vec3 impulse) { _deathForce = impulse; }

private:
    void OnPickupCollected(Object& pickup);
    void OnHelmetCollision() { SetVisible(true); }
    void OnPlayerKilled();
    void SetVisible(bool visible);
    void SetSolid(bool solid);

    Vec3 _deathForce = kZero;
    bool _runnerIsDead = false;
};

}  // namespace klomb
