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
    /// Takes the motor, and its meter from the object that the scene's tuning names.
    virtual void Load(CharacterMotor& motor) = 0;

protected:
    /// True if the runner is at a plain run and `ready`; otherwise plays the refusal.
    bool Allow(bool ready) const;
    void OnEnable() override;

    Ref<CharacterMotor> _motor;

    /// The meter that `Load` took.
    virtual AbilityMeter& Meter() const = 0;

private:
    void OnControlStarted() { Meter().Show(); }
};

class JumpAbilityController final : public AbilityController {
public:
    void OnEnable() override;

    void Load(CharacterMotor& motor) override;

private:
    AbilityMeter& Meter() const override { return *_meter; }
    void OnJumpBegin();
    void OnLand();
    void OnJumpReset() { _isCooldown = false; }

    Ref<JumpMeter> _meter;
    float _jumpForce = 500;  ///< the impulse of a jump
    bool _isCooldown = false;
    bool _isJumping = false;
};

class LungeAbilityController final : public AbilityController {
public:
    static void Describe(Schema<LungeAbilityController>& schema);
    void OnEnable() override;

    void Load(CharacterMotor& motor) override;

private:
    AbilityMeter& Meter() const override { return *_meter; }
    void OnLungeBegin();
    void EndLunge();
    void OnLungeReset() { _isCooldown = false; }

    Ref<LungeMeter> _meter;
    bool _isCooldown = false;
};

class WalkAbilityController final : public AbilityController {
public:
    void OnEnable() override;

    void Load(CharacterMotor& motor) override;

private:
    AbilityMeter& Meter() const override { return *_meter; }
    void OnWalkBegin();
    void OnWalkEnd();
    void OnWalkPenaltyBegin();
    void OnWalkPenaltyEnd() { _isWalkPenalty = false; }
    void OnSprintBegin();
    void OnPlayerKilled();

    Ref<WalkMeter> _meter;
    bool _isWalking = false;
    bool _isWalkPenalty = false;
};

/// Only shows its meter: the gems themselves know when they are worth more.
class DoubleDownAbilityController final : public AbilityController {
public:
    void Load(CharacterMotor& motor) override;

private:
    AbilityMeter& Meter() const override { return *_meter; }

    Ref<DoubleDownMeter> _meter;
};

}  // namespace klomb
