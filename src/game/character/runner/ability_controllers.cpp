#include "game/character/runner/ability_controllers.h"

#include "game/character/runner/character_motor.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"

namespace klomb {

void AbilityController::AddTo(CharacterMotor& motor, CharacterInstance::CharacterPower power) {
    using enum CharacterInstance::CharacterPower;
    Object& runner = motor.Owner();
    switch (power) {
        case Walk: return runner.Add<WalkAbilityController>().Load(motor, Tuning().walkMeter);
        case Jump: return runner.Add<JumpAbilityController>().Load(motor, Tuning().jumpMeter);
        case Lunge: return runner.Add<LungeAbilityController>().Load(motor, Tuning().lungeMeter);
        case Rich:
            return runner.Add<DoubleDownAbilityController>().Load(motor, Tuning().doubleDownMeter);
    }
}

bool AbilityController::Allow(bool ready) const {
    if (ready && _motor->GetCurrentCharacterState() == CharacterMotor::CharacterState::Running) {
        return true;
    }
    PlaySound("abilityFail");
    return false;
}

void AbilityController::Load(CharacterMotor& motor, Ref<Object> meter) {
    _motor = motor;
    _meterObject = meter;
    Listen(Events::CONTROL_STARTED, this, &AbilityController::OnControlStarted);
}

void AbilityController::OnControlStarted() {
    _meterObject->Get<AbilityMeter>()->Show();
}

void JumpAbilityController::OnEnable() {
    Listen(Events::JUMP_BEGIN, this, &JumpAbilityController::OnJumpBegin);
    Listen(Events::JUMP_LAND, this, &JumpAbilityController::OnLand);
    Listen(Events::JUMP_RESET, this, &JumpAbilityController::OnJumpReset);
}

void JumpAbilityController::OnJumpBegin() {
    if (!Allow(!_isCooldown && !_isJumping)) return;
    _isJumping = true;
    const bool higher = _motor->GetCurrentHatEffect() == SpecialEffect::DoubleJumpHeight;
    PlaySound("jump");
    _motor->MotorJump(Tuning().jumpForce * (higher ? 1.5f : 1));
    Events::JUMP.FireEvent();
}

void JumpAbilityController::OnLand() {
    if (!std::exchange(_isJumping, false)) return;
    _isCooldown = true;
    Tuning().jumpMeter->Get<JumpMeter>()->OnJumpLand();
}

void LungeAbilityController::Describe(Schema<LungeAbilityController>& schema) {
    schema.Method("EndLunge", &LungeAbilityController::EndLunge);
}

void LungeAbilityController::OnEnable() {
    Listen(Events::LUNGE_BEGIN, this, &LungeAbilityController::OnLungeBegin);
    Listen(Events::LUNGE_RESET, this, &LungeAbilityController::OnLungeReset);
}

void LungeAbilityController::OnLungeBegin() {
    if (!Allow(!_isCooldown)) return;
    _isCooldown = true;
    PlaySound("lunge");
    _motor->MotorLunge();
    Tuning().lungeMeter->Get<LungeMeter>()->OnLungeEnd();
    Events::LUNGE.FireEvent();
    CallAfter("EndLunge", Tuning().lungeDuration);
}

void LungeAbilityController::EndLunge() {
    _motor->OnLungeEnd();
}

void WalkAbilityController::OnEnable() {
    Listen(Events::WALK_BEGIN, this, &WalkAbilityController::OnWalkBegin);
    Listen(Events::WALK_END, this, &WalkAbilityController::OnWalkEnd);
    Listen(Events::WALK_PENALTY_BEGIN, this, &WalkAbilityController::OnWalkPenaltyBegin);
    Listen(Events::WALK_PENALTY_END, this, &WalkAbilityController::OnWalkPenaltyEnd);
    Listen(Events::SPRINT_BEGIN, this, &WalkAbilityController::Rest);
    Listen(Events::PLAYER_KILLED, this, &WalkAbilityController::Rest);
}

void WalkAbilityController::OnWalkBegin() {
    if (!Allow(!_isWalkPenalty && !_isWalking)) return;
    _isWalking = true;
    _motor->MotorWalk();
    Tuning().walkMeter->Get<WalkMeter>()->OnWalkStart();
}

void WalkAbilityController::OnWalkEnd() {
    if (!std::exchange(_isWalking, false)) return;
    _motor->OnWalkEnd();
    Tuning().walkMeter->Get<WalkMeter>()->OnWalkEnd();
}

void WalkAbilityController::OnWalkPenaltyBegin() {
    _isWalking = false;
    _isWalkPenalty = true;
    _motor->OnWalkEnd();
}

void WalkAbilityController::Rest() {
    _isWalking = false;
    _isWalkPenalty = false;
    Tuning().walkMeter->Get<WalkMeter>()->AnimOut();
}

}  // namespace klomb
