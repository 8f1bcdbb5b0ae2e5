#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class Animator;

/// Moves the camera rig after the runner, and after the body at death.
class CameraController final : public Component {
public:
    enum class CamMode { Pregame, Skins, Game, Death };

    CamMode camMode = CamMode::Pregame;
    float camLerpSpeed = 20;  ///< per second
    float camLerpDeathSpeed = 8;
    Ref<Animator> camAnimator;

    static void Describe(Schema<CameraController>& schema);
    void OnEnable() override;
    void Start() override { _startingYPos = Owner().Position().y; }
    void LateUpdate() override;

    void SetDeathTransform(const Ref<Object>& target) { _deathFollowTarget = target; }

private:
    void OnPlayerSet(Object& runner);
    void OnRoundStarted() { camMode = CamMode::Game; }
    void OnCoordinateReset(float distance);
    void OnPlayerKilled();
    void OnRoundEnded();
    void OnRoundReset(ResetType type);

    /// Toward the point, but only half as far to the side.
    void Approach(Vec3 point, float speed);

    Ref<Object> _followTarget;
    Ref<Object> _deathFollowTarget;
    float _startingYPos = 0;
    float _deathYDelta = 0;
};

}  // namespace klomb
