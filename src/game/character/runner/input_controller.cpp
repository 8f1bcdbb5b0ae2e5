/*
 * Reads one sideways source in each frame of a running round, turns its sign round, limits it and
 * keeps the result for others to fetch. The source and the tilt sensitivity are taken from the
 * store when a round is initialized, so a changed setting takes effect at the next one.
 */
#include "game/character/runner/input_controller.h"

#include "engine/ui/joystick.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "platform/device.h"
#include "platform/input.h"

namespace klomb {

void InputController::Describe(Schema<InputController>& schema) {
    schema.Field("clampLimit", &InputController::clampLimit);
    schema.Field("joystickInputMultiplier", &InputController::joystickInputMultiplier);
    schema.Field("simulateWithKeys", &InputController::simulateWithKeys);
}

void InputController::OnEnable() {
    Listen(Events::ROUND_INITIALIZED, this, &InputController::OnRoundInitializaed);
    Listen(Events::PLAYER_KILLED, this, &InputController::OnPlayerKilled);
}

void InputController::Start() {
    _joystick = Tuning().joystick->Get<Joystick>();
}

void InputController::Update() {
    // A full push of the stick to the right gives 1 * 5 = 5 and is stored as -5; a reading of 40
    // is stored as -30 with the default limit.
    if (_roundIsRunning) _horizontalInput = std::clamp(-ReadRightward(), -clampLimit, clampLimit);
}

void InputController::OnRoundInitializaed() {
    const int mode = Store().GetCurrentControlMode();
    // A mode that matches neither constant leaves the input type as it was.
    if (mode == SaveDataController::kTiltControl) _inputType = InputType::Tilt;
    if (mode == SaveDataController::kStickControl) _inputType = InputType::Joystick;
    _tiltSensitivity = Store().GetDataTiltSensitivity();
    _roundIsRunning = true;
}

void InputController::OnPlayerKilled() {
    _roundIsRunning = false;
    // Update no longer writes after the death, so without this the last speed would stay in force.
    _horizontalInput = 0;
}

float InputController::ReadRightward() const {
    const Input& input = Service<Input>();
    if (simulateWithKeys && Service<Device>().platform == PlatformKind::Editor) {
        // Left wins when both keys are down. The 10 is not scaled by the multiplier or the
        // sensitivity, but the clamp still applies.
        return input.State(Key::Left).down ? -10 : input.State(Key::Right).down ? 10 : 0;
    }
    if (_inputType == InputType::Tilt) return input.acceleration.x * _tiltSensitivity;
    return _joystick->Horizontal() * joystickInputMultiplier;
}

}  // namespace klomb
