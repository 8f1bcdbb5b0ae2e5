/*
 * Offsets its object at random while a shake runs, then puts it back at the position recorded in
 * the last frame without one.
 */
#include "game/character/camera/camera_shake.h"

#include "game/core/events.h"

namespace klomb {

void CameraShake::OnEnable() {
    originalPos = kZero;
    Listen(Events::PLAYER_KILLED, this, &CameraShake::Shake);
}

void CameraShake::LateUpdate() {
    if (!_doShake) {
        originalPos = Owner().LocalPosition();
    } else if (_shake > 0) {
        // Measured from the rest position, not the current one, so the jolts do not add up.
        Owner().SetLocalPosition(originalPos + Rng().InsideUnitSphere() * _shakeAmount);
        _shake -= Time().delta * _decreaseFactor;
    } else {
        _shake = 0;
        Owner().SetLocalPosition(originalPos);
        _doShake = false;
    }
}

void CameraShake::StartShake(float shakeTime, float intensity, float dampeningFactor) {
    _shake = shakeTime;
    _shakeAmount = intensity;
    _decreaseFactor = dampeningFactor;
    _doShake = true;
}

}  // namespace klomb
