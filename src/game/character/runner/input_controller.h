#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Turns the tilt or the on-screen stick into a sideways speed.
class Joystick;

class InputController final : public Component {
public:
    enum class InputType { Tilt, Joystick };

    float clampLimit = 30;
    float joystickInputMultiplier = 5;
    bool simulateWithKeys = false;  ///< in the editor only

    static void Describe(Schema<InputController>& schema);
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// Units a second; positive is to the runner's left.
    float GetHorizontalInput() const { return _horizontalInput; }

private:
    void OnRoundInitializaed();
    void OnPlayerKilled();
    float ReadRightward() const;

    InputType _inputType = InputType::Tilt;
    float _horizontalInput = 0;
    bool _roundIsRunning = false;
    Ref<Joystick> _joystick;     ///< its horizontal axis runs from -1 to 1
    float _tiltSensitivity = 0;  ///< units a second for each g of tilt
};

}  // namespace klomb
