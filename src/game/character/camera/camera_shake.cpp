#include "game/character/camera/camera_shake.h"

#include "game/core/events.h"

namespace klomb {

void CameraShake::OnEnable() {
    _originalPos = kZero;
    Listen(Events::PLAYER_KILLED, this, &CameraShake::Shake);
}

void CameraShake::LateUpdate() {
    if (!_doShake) {
        _originalPos = Owner().LocalPosition();
    } else if (_shake > 0) {
        Owner().SetLocalPosition(_originalPos + Rng().InsideUnitSphere() * _shakeAmount);
        _shake -= Time().delta * _decreaseFactor;
    } else {
        Owner().SetLocalPosition(_originalPos);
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
