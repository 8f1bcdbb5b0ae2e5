#pragma once

#include "game/character/runner/ability_meters.h"
#include "game/model/character_instance.h"

namespace klomb {

class CharacterMotor;

/// Decides when the runner's one ability may be used, and drives the motor and the meter.
class AbilityController : public Component {
public:
    /// Adds the controller for that power to the motor's object.
    static void AddTo(CharacterMotor& motor, CharacterInstance::CharacterPower power);

protected:
    /// True if the runner is at a plain run and `ready`; otherwise plays the refusal.
    bool Allow(bool ready) const;

    Ref<CharacterMotor> _motor;

private:
    void Load(CharacterMotor& motor, Ref<Object> meter);
    void OnControlStarted();

    Ref<Object> _meterObject;
};

class JumpAbilityController final : public AbilityController {
public:
    void OnEnable() override;

private:
    void OnJumpBegin();
    void OnLand();
    void OnJumpReset() { _isCooldown = false; }

    bool _isCooldown = false;
    bool _isJumping = false;
};

class LungeAbilityController final : public AbilityController {
public:
    static void Describe(Schema<LungeAbilityController>& schema);
    void OnEnable() override;

private:
    void OnLungeBegin();
    void EndLunge();
    void OnLungeReset() { _isCooldown = false; }

    bool _isCooldown = false;
};

class WalkAbilityController final : public AbilityController {
public:
    void OnEnable() override;

private:
    void OnWalkBegin();
    void OnWalkEnd();
    void OnWalkPenaltyBegin();
    void OnWalkPenaltyEnd() { _isWalkPenalty = false; }
    void Rest();

    bool _isWalking = false;
    bool _isWalkPenalty = false;
};

/// Only shows its meter: the gems themselves know when they are worth more.
class DoubleDownAbilityController final : public AbilityController {};

}  // namespace klomb
