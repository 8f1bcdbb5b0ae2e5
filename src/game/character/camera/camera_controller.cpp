/*
 * Moves the camera rig in `LateUpdate` according to `camMode`, which events change. `PLAYER_SET`
 * supplies the runner and must come before the round starts, since `Game` mode follows it. A death
 * turns the chase into a slow spin above the body until the round ends. In `Pregame` and `Skins`
 * the rig is left where it is.
 */
#include "game/character/camera/camera_controller.h"

#include "engine/animation/animator.h"
#include "game/core/events.h"
#include "game/level/props/rotators.h"

namespace klomb {
namespace {

constexpr float kSidewaysShare = 0.5f;
constexpr float kDeathSpin = 30;  ///< degrees a second

}  // namespace

void CameraController::Describe(Schema<CameraController>& schema) {
    schema.Field("camMode", &CameraController::camMode);
    schema.Field("camLerpSpeed", &CameraController::camLerpSpeed);
    schema.Field("camLerpDeathSpeed", &CameraController::camLerpDeathSpeed);
    schema.Required("camAnimator", &CameraController::camAnimator);
}

void CameraController::OnEnable() {
    Listen(Events::PLAYER_SET, this, &CameraController::OnPlayerSet);
    Listen(Events::ROUND_STARTED, this, &CameraController::OnRoundStarted);
    Listen(Events::COORDINATE_RESET, this, &CameraController::OnCoordinateReset);
    Listen(Events::PLAYER_KILLED, this, &CameraController::OnPlayerKilled);
    Listen(Events::ROUND_ENDED, this, &CameraController::OnRoundEnded);
    Listen(Events::ROUND_RESET, this, &CameraController::OnRoundReset);
}

void CameraController::LateUpdate() {
    if (camMode == CamMode::Death && _deathFollowTarget) {
        Approach(_deathFollowTarget->Position() + kUp * _deathYDelta, camLerpDeathSpeed);
    } else if (camMode == CamMode::Game || camMode == CamMode::Death) {
        // `Death` mode also lands here until `SetDeathTransform` has named a body. The height is
        // the starting one, so the runner's jumps do not lift the rig.
        const Vec3 runner = _followTarget->Position();
        Approach({runner.x, _startingYPos, runner.z}, camLerpSpeed);
    }
}

void CameraController::OnPlayerSet(Object& runner) {
    _followTarget = runner;
    Owner().SetPosition({0, _startingYPos, runner.Position().z});
}

void CameraController::OnCoordinateReset(float distance) {
    const Vec3 rig = Owner().Position();
    // Moves the rig at once rather than through `Approach`, so it does not glide across the
    // distance: from z 1003, a reset by 1000 puts it at 3.
    Owner().SetPosition({_followTarget->Position().x * kSidewaysShare, rig.y, rig.z - distance});
}

void CameraController::OnPlayerKilled() {
    // Keeps the rig as high above the body as it was above the runner: 6 over 1 gives 5.
    _deathYDelta = Owner().Position().y - _followTarget->Position().y;
    camMode = CamMode::Death;
    camAnimator->Play("OnPlayerKilled");
    Owner().Get<Rotator>()->Speed = kUp * (Rng().Chance(0.5f) ? kDeathSpin : -kDeathSpin);
}

void CameraController::OnRoundEnded() {
    Owner().Get<Rotator>()->Speed = kZero;
    camMode = CamMode::Pregame;
}

void CameraController::OnRoundReset(ResetType type) {
    Owner().SetRotation(kNoRotation);
    if (type == ResetType::ContinueRound) camMode = CamMode::Game;
}

void CameraController::Approach(Vec3 point, float speed) {
    point.x *= kSidewaysShare;
    // At 60 frames a second, a speed of 20 closes a third of the remaining gap in a frame.
    Owner().SetPosition(Lerp(Owner().Position(), point, Time().delta * speed));
}

}  // namespace klomb
