/*
 * Turns ability events into motor calls, with flags that block a new use while one is running or
 * recharging. `AddTo` attaches the controller for the runner's power, and `Load` supplies the
 * motor and the meter that the handlers use. A begin event passes through `Allow`, then drives the
 * motor; later events clear the flags again.
 */
#include "game/character/runner/ability_controllers.h"

#include "game/character/runner/character_motor.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"

namespace klomb {

void AbilityController::AddTo(CharacterMotor& motor, CharacterInstance::CharacterPower power) {
    using enum CharacterInstance::CharacterPower;
    Object& runner = motor.Owner();
    // `Load` follows each `Add` at once, because the handlers use the motor and the meter without
    // checking for null.
    switch (power) {
        case Walk: return runner.Add<WalkAbilityController>().Load(motor);
        case Jump: return runner.Add<JumpAbilityController>().Load(motor);
        case Rich: return runner.Add<DoubleDownAbilityController>().Load(motor);
        case Lunge: return runner.Add<LungeAbilityController>().Load(motor);
    }
}

// Has a side effect: each refusal is heard, whether the ability was not ready or the runner was in
// another state. Call it only for a real attempt.
bool AbilityController::Allow(bool ready) const {
    if (ready && _motor->GetCurrentCharacterState() == CharacterMotor::CharacterState::Running) {
        return true;
    }
    PlaySound("abilityFail");
    return false;
}

void AbilityController::OnEnable() {
    Listen(Events::CONTROL_STARTED, this, &AbilityController::OnControlStarted);
}

void JumpAbilityController::Load(CharacterMotor& motor) {
    _motor = motor;
    _meter = Tuning().jumpMeter->Get<JumpMeter>();
    _jumpForce = Tuning().jumpForce;
}

void JumpAbilityController::OnEnable() {
    // The base subscribes to `CONTROL_STARTED`, which shows the meter; an override that leaves
    // this call out loses that.
    AbilityController::OnEnable();
    Listen(Events::JUMP_BEGIN, this, &JumpAbilityController::OnJumpBegin);
    Listen(Events::JUMP_LAND, this, &JumpAbilityController::OnLand);
    Listen(Events::JUMP_RESET, this, &JumpAbilityController::OnJumpReset);
}

void JumpAbilityController::OnJumpBegin() {
    // Two flags block in turn: `_isJumping` from take-off to landing, then `_isCooldown` until
    // `JUMP_RESET`.
    if (!Allow(!_isCooldown && !_isJumping)) return;
    _isJumping = true;
    const bool higher = _motor->GetCurrentHatEffect() == SpecialEffect::DoubleJumpHeight;
    PlaySound("jump");
    // The hat's factor scales the force, not the height: 500 becomes 750.
    _motor->MotorJump(_jumpForce * (higher ? 1.5f : 1));
    Events::JUMP.FireEvent();
}

// Every landing is heard, also one off a ramp; only a jump's starts the cool-down.
void JumpAbilityController::OnLand() {
    if (!_isJumping) return;
    _meter->OnJumpLand();
    _isCooldown = true;
    _isJumping = false;
}

void LungeAbilityController::Describe(Schema<LungeAbilityController>& schema) {
    schema.Method("EndLunge", &LungeAbilityController::EndLunge);
}

void LungeAbilityController::Load(CharacterMotor& motor) {
    _motor = motor;
    _meter = Tuning().lungeMeter->Get<LungeMeter>();
}

void LungeAbilityController::OnEnable() {
    AbilityController::OnEnable();
    Listen(Events::LUNGE_BEGIN, this, &LungeAbilityController::OnLungeBegin);
    Listen(Events::LUNGE_RESET, this, &LungeAbilityController::OnLungeReset);
}

void LungeAbilityController::OnLungeBegin() {
    if (!Allow(!_isCooldown)) return;
    // The cool-down starts with the lunge itself, not at its end, so a second press during the
    // lunge is refused too.
    _isCooldown = true;
    PlaySound("lunge");
    _motor->MotorLunge();
    // The meter is told at once, while the motor hears of the end only after `lungeDuration`.
    _meter->OnLungeEnd();
    Events::LUNGE.FireEvent();
    // The call is made by name, so the string must match the one registered in `Describe`.
    CallAfter("EndLunge", Tuning().lungeDuration);
}

void LungeAbilityController::EndLunge() {
    _motor->OnLungeEnd();
}

void WalkAbilityController::Load(CharacterMotor& motor) {
    _motor = motor;
    _meter = Tuning().walkMeter->Get<WalkMeter>();
}

void WalkAbilityController::OnEnable() {
    AbilityController::OnEnable();
    Listen(Events::WALK_BEGIN, this, &WalkAbilityController::OnWalkBegin);
    Listen(Events::WALK_END, this, &WalkAbilityController::OnWalkEnd);
    Listen(Events::WALK_PENALTY_BEGIN, this, &WalkAbilityController::OnWalkPenaltyBegin);
    Listen(Events::WALK_PENALTY_END, this, &WalkAbilityController::OnWalkPenaltyEnd);
    Listen(Events::SPRINT_BEGIN, this, &WalkAbilityController::OnSprintBegin);
    Listen(Events::PLAYER_KILLED, this, &WalkAbilityController::OnPlayerKilled);
}

void WalkAbilityController::OnWalkBegin() {
    if (!Allow(!_isWalkPenalty && !_isWalking)) return;
    _isWalking = true;
    _motor->MotorWalk();
    _meter->OnWalkStart();
}

// Letting go of the button after a penalty, a coffee or a death finds `_isWalking` already false,
// and so reaches neither the motor nor the meter.
void WalkAbilityController::OnWalkEnd() {
    if (_isWalking) {
        _motor->OnWalkEnd();
        // A penalty refills the meter already.
        if (!_isWalkPenalty) _meter->OnWalkEnd();
    }
    _isWalking = false;
}

// The runner must run on, even with the button still held.
void WalkAbilityController::OnWalkPenaltyBegin() {
    _isWalking = false;
    _isWalkPenalty = true;
    // The motor has to be told here, since the `WALK_END` that follows when the button is let go
    // will be ignored.
    _motor->OnWalkEnd();
}

// A coffee ends any sneak and the exhaustion with it.
void WalkAbilityController::OnSprintBegin() {
    _isWalking = false;
    _isWalkPenalty = false;
    _meter->AnimOut();
}

// Clears both flags, so that no sneak or penalty outlasts the runner, before the meter is put
// away.
void WalkAbilityController::OnPlayerKilled() {
    _isWalking = false;
    _isWalkPenalty = false;
    _meter->AnimOut();
    _meter->Hide();
}

// With no `OnEnable` of its own it keeps the inherited one, so `CONTROL_STARTED` is the one event
// it answers.
void DoubleDownAbilityController::Load(CharacterMotor& motor) {
    _motor = motor;
    _meter = Tuning().doubleDownMeter->Get<DoubleDownMeter>();
}

}  // namespace klomb
