/*
 * Blends its own camera's projection between the lenses of the run camera and the perspective one,
 * while `Update` eases its position and rotation toward the camera that is the goal.
 * `BlendToMatrix` shows this camera and starts the sequence; `SwitchToPerspCam` and
 * `SwitchToOrthoCam` cut straight to a camera instead. `_isOrtho` tells both the easing and the
 * end of a blend which side is wanted.
 */
#include "game/character/camera/matrix_blender.h"

#include "engine/graphics/camera.h"
#include "game/core/events.h"

namespace klomb {

void MatrixBlender::Describe(Schema<MatrixBlender>& schema) {
    schema.Required("orthoCam", &MatrixBlender::orthoCam);
    schema.Required("perspCam", &MatrixBlender::perspCam);
}

void MatrixBlender::Subscribe() {
    Listen(Events::ASPECT_SET, this, &MatrixBlender::SetRes);
    Listen(Events::ROUND_INITIALIZED, this, &MatrixBlender::Orth);
    Listen(Events::PLAYER_KILLED, this, &MatrixBlender::Persp);
    Listen(Events::ROUND_RESET, this, &MatrixBlender::OnRoundReset);
    Listen(Events::CONTROL_STARTED, this, &MatrixBlender::OnControlStarted);
}

void MatrixBlender::Start() {
    // The lenses are computed only here, so `ASPECT_SET` must have arrived by now; otherwise the
    // default of 9 to 16 holds.
    _aspect = _rez.x / _rez.y;
    _orthoMatrix = orthoCam->Lens(_aspect);
    _perspectiveMatrix = perspCam->Lens(_aspect);
    _cam = Owner().Get<Camera>();
    _cam->projection = _perspectiveMatrix;
}

void MatrixBlender::Update() {
    const Object& goal = (_isOrtho ? orthoCam : perspCam)->Owner();
    const float factor = Time().delta * 6;
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), goal.LocalPosition(), factor));
    Owner().SetLocalRotation(Lerp(Owner().LocalRotation(), goal.LocalRotation(), factor));
}

void MatrixBlender::SwitchToOrthographic(float duration) {
    // After a quick restart the run camera is up already, so requests are ignored until
    // `CONTROL_STARTED`.
    if (!_holdTransition) BlendToMatrix(true, duration);
}

void MatrixBlender::SwitchToPerspective(float duration) {
    BlendToMatrix(false, duration);
}

void MatrixBlender::OnRoundReset(ResetType type) {
    // The blend of a quickly dismissed death may still be running.
    StopSequences();
    if (type == ResetType::Menu) return SwitchToPerspCam();
    SwitchToOrthoCam();
}

// Also after a death that came before the door, so that the next start blends again.
void MatrixBlender::SwitchToPerspCam() {
    _isOrtho = _holdTransition = false;
    ShowOnly(perspCam);
}

// A quick restart needs no blend: the run camera is put up at once.
void MatrixBlender::SwitchToOrthoCam() {
    _isOrtho = true;
    ShowOnly(orthoCam);
    _cam->projection = _orthoMatrix;
    _holdTransition = true;
}

void MatrixBlender::BlendToMatrix(bool toOrtho, float duration) {
    _isOrtho = toOrtho;
    ShowOnly(_cam);
    // Two sequences would both write the projection, so the old one ends first.
    StopSequences();
    StartSequence(toOrtho ? LerpFromTo(_perspectiveMatrix, _orthoMatrix, duration)
                          : LerpFromTo(_orthoMatrix, _perspectiveMatrix, duration));
}

Sequence MatrixBlender::LerpFromTo(Mat4 from, Mat4 to, float duration) {
    const double start = Time().now;
    // A duration of 0 skips the loop, and with it the division.
    while (Time().now - start < duration) {
        _cam->projection = Lerp(from, to, static_cast<float>(Time().now - start) / duration);
        co_await NextFrame();
    }
    _cam->projection = to;
    // After a closing blend the run camera takes over; after an opening one this camera stays up.
    if (_isOrtho) ShowOnly(orthoCam);
}

void MatrixBlender::ShowOnly(const Ref<Camera>& shown) {
    for (const Ref<Camera>& camera : {orthoCam, perspCam, _cam}) {
        camera->SetEnabled(camera == shown);
    }
}

}  // namespace klomb
