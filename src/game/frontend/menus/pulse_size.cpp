/*
 * Changes the scale a little each frame while a repeating call flips the direction.
 */
#include "game/frontend/menus/pulse_size.h"

namespace klomb {

void PulseSize::Describe(Schema<PulseSize>& schema) {
    schema.Field("pulseSpeed", &PulseSize::pulseSpeed);
    schema.Field("pulseSwitchRate", &PulseSize::pulseSwitchRate);
    schema.Method("SwitchGrow", &PulseSize::SwitchGrow);
}

void PulseSize::Start() {
    _savedLocalScale = Owner().LocalScale();
    CallEvery("SwitchGrow", pulseSwitchRate, pulseSwitchRate);
}

void PulseSize::Update() {
    // With the defaults, one turn changes each axis by about 10 * 0.4 = 4.
    const float step = pulseSpeed * Time().delta * (_isGrowing ? 1.0f : -1.0f);
    Owner().SetLocalScale(Owner().LocalScale() + Vec3(step));
}

void PulseSize::SwitchGrow() {
    _isGrowing = !_isGrowing;
    // Starting again from the saved size keeps uneven frames from adding up.
    if (_isGrowing) Owner().SetLocalScale(_savedLocalScale);
}

}  // namespace klomb
