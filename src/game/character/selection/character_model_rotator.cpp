/*
 * Lets the player spin the staged model by dragging and confirm the character by clicking it.
 * Drags only change a speed; Update applies it to the model and lets it die away. While a snap is
 * on, Update eases the model towards its default rotation instead. The switches for rotating,
 * selecting and snapping are exposed by name.
 */
#include "game/character/selection/character_model_rotator.h"

#include "engine/ui/pointer_listener.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"

namespace klomb {
namespace {

constexpr float kTapSlack = 5;  ///< screen units a drag event may move and still be a tap
constexpr float kSnapSeconds = 0.6f;
constexpr float kSnapRate = 12;  ///< of the lerp towards the cached rotation, per second

}  // namespace

void CharacterModelRotator::Describe(Schema<CharacterModelRotator>& schema) {
    schema.Method("CancelSnap", &CharacterModelRotator::CancelSnap);
    schema.Method("SetIsSnapping", &CharacterModelRotator::SetIsSnapping);
    schema.Method("SetCanRotate", &CharacterModelRotator::SetCanRotate);
    schema.Method("SetCanSelect", &CharacterModelRotator::SetCanSelect);
}

void CharacterModelRotator::OnEnable() {
    Listen(Events::PLAYER_SET, this, &CharacterModelRotator::OnPlayerSet);
}

void CharacterModelRotator::Start() {
    _loader = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
}

void CharacterModelRotator::Update() {
    if (!_canRotate) return;
    // The speed loses a share of itself each frame: with a factor of 0.1, 10 falls to 9 and then
    // to 8.1. It goes on fading during a snap and while no model is staged.
    _currentRotateSpeed = Lerp(_currentRotateSpeed, 0.0f, Time().delta * rotateDecelerationRate);
    if (!_stagedTransform) return;
    if (_isSnappingToDefault) {
        SnapToDefault();
    } else {
        _stagedTransform->Rotate({0, -_currentRotateSpeed, 0});
    }
}

void CharacterModelRotator::OnDrag(const PointerEvent& event) {
    if (!_canRotate) return;
    // Movement is judged event by event: 5 units still leave a click possible, 6 rule it out.
    if (std::abs(event.delta.x) > kTapSlack) _canClick = false;
    _currentRotateSpeed =
        Lerp(_currentRotateSpeed, event.delta.x * rotateSpeed, Time().delta * rotateLerpRate);
}

void CharacterModelRotator::OnPointerClick(const PointerEvent&) {
    if (_canClick && _canSelect) _loader->CharacterConfirmed();
}

void CharacterModelRotator::SetIsSnapping(bool snapping) {
    _isSnappingToDefault = snapping;
    if (!snapping) return;
    // Drops the call left by an earlier snap, which would otherwise cut the new one short.
    CancelCall("CancelSnap");
    CallAfter("CancelSnap", kSnapSeconds);
}

void CharacterModelRotator::SetCanRotate(bool canRotate) {
    _canRotate = canRotate;
    // Otherwise the old spin would resume as soon as rotating is allowed again.
    if (!canRotate) _currentRotateSpeed = 0;
}

// Angle by angle, so a turn across 360 degrees goes the long way round.
void CharacterModelRotator::SnapToDefault() {
    // At 60 frames a second the factor is 12 / 60 = 0.2, so an angle 50 degrees off is 40 off
    // after one frame and 32 after two.
    _stagedTransform->SetLocalEulerAngles(Lerp(_stagedTransform->LocalEulerAngles(),
                                               _loader->GetModelDefaultRotation(),
                                               Time().delta * kSnapRate));
}

}  // namespace klomb
