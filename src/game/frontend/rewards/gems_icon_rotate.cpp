/*
 * Turns the icon a little each frame from the start of a round until the player is killed. Gem
 * events only set the speed, which the running sequence then wears down to a slow, steady turn. A
 * kill stops the sequence, clears the speed and sets the icon straight.
 */
#include "game/frontend/rewards/gems_icon_rotate.h"

#include "game/core/events.h"

namespace klomb {

void GemsIconRotate::Describe(Schema<GemsIconRotate>& schema) {
    schema.Field("rotateStartSpeed", &GemsIconRotate::rotateStartSpeed);
    schema.Field("rotateSlowRate", &GemsIconRotate::rotateSlowRate);
}

void GemsIconRotate::OnEnable() {
    Listen(Events::ROUND_STARTED, this, &GemsIconRotate::OnRoundStarted);
    Listen(Events::GEMS_COLLECTED, this, &GemsIconRotate::BeginRotate);
    Listen(Events::PLAYER_KILLED, this, &GemsIconRotate::OnPlayerKilled);
}

void GemsIconRotate::OnRoundStarted() {
    StartSequence("Spin", Spin());
}

void GemsIconRotate::OnPlayerKilled() {
    StopSequence("Spin");
    _currentRotateSpeed = 0;
    Owner().SetLocalRotation(kNoRotation);
}

Sequence GemsIconRotate::Spin() {
    constexpr float kSlowest = 5;  // degrees a frame, once a gem has set it going
    while (true) {
        // A speed of 0 stays 0 here. From 20, at 0.5 a frame, it takes 30 frames to reach 5.
        if (_currentRotateSpeed > kSlowest) {
            _currentRotateSpeed = std::max(_currentRotateSpeed - rotateSlowRate, kSlowest);
        }
        Owner().Rotate({0, _currentRotateSpeed, 0});
        co_await NextFrame();
    }
}

}  // namespace klomb
