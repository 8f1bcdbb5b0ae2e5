#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class Animator;
class CharacterLoader;
class Image;
class InputController;
class RigidBody;
class TrapFireCharacterHelper;

/// Moves the runner: forward, sideways and through the air. The floor has no collider under the
/// runner; the motor keeps it there.
class CharacterMotor final : public Component {
public:
    enum class CharacterState { Pregame, Running, Walking, Sprinting, Lunging, Dead };
    /// Also the number of the animator layer that shows it.
    enum class TurnState { Center, Left, Right };
    using CharacterEffector = klomb::CharacterEffector;

    Ref<Animator> characterAnimator;

    static void Describe(Schema<CharacterMotor>& schema);
    void OnEnable() override;
    void Start() override;
    void PhysicsStep() override;
    void Update() override;

    CharacterState GetCurrentCharacterState() const { return _currentState; }
    CharacterEffector GetCurrentCharacterEffector() const { return _currentEffector; }
    SpecialEffect GetCurrentHatEffect() const { return _hatEffect; }
    bool GetIsGrounded() const { return _isGrounded; }
    /// The pace of the gait alone, without stacked coffees or fire; 0 in a roll.
    float GetCurrentRunSpeed() const;
    /// Units a second, with everything counted.
    float ForwardSpeed() const;

    void FloorSpeedIncrease();
    /// Starts a coffee sprint, or stacks one more coffee on it and restarts its time.
    void ReportSprintPickup(float runDuration);
    void SetFireCharObject(TrapFireCharacterHelper& fire);

    void MotorWalk();
    void OnWalkEnd();
    void MotorLunge();
    void OnLungeEnd();
    void MotorJump(float jumpForce);

private:
    void OnRoundInitializaed();
    void OnRoundStart();
    void OnControlStarted() { _hasControl = true; }
    void OnCoordinateReset(float distance) { Owner().Move({0, 0, -distance}); }
    void OnPlayerKilled();
    void OnRoundReset();
    void OnBounceBegin(float force);
    void OnBoostBegin(float) {}
    /// An impulse straight up, in units a second times the mass.
    void Push(float upward);
    void OnSetStartingFloor(int floor);
    void OnApplyCharacterEffector(CharacterEffector effector);
    void OnApplyHatEffect(SpecialEffect effect) { _hatEffect = effect; }

    bool IsOnFoot() const;
    void Steer();
    void Animate();
    void PlaceAirShadow();
    void EaseBoost();
    void Land();
    Object& SpawnUnderfoot(Asset<Template> effect);
    Sequence PregameSpin();

    void BeginSprint();
    void AugmentSprint();
    void CountDownSprint();
    void EndSprint();
    void ShowCoffees(int count);
    Sequence Burn();

    CharacterState _currentState = CharacterState::Pregame;
    TurnState _currentTurnState = TurnState::Center;
    CharacterEffector _currentEffector = CharacterEffector::None;
    // The scene's tuning, taken when the runner starts.
    float _startRunSpeed = 5;  ///< units a second
    float _slowSpeedPcnt = 0.4f;
    float _sprintSpeedPcnt = 1.5f;
    float _lungeSpeedPcnt = 5;
    float _jumpGravityForce = 20;  ///< pulls down while airborne
    float _animTurnBlendSpeed = 3.5f;
    float _speedBoostSlowRate = 8;
    Ref<RigidBody> _rb;
    Ref<CharacterLoader> _skinSelector;
    Ref<InputController> _inputController;
    bool _hasControl = false;
    float _currentRunSpeed = 0;  ///< units a second at a plain run on this floor
    float _leftXLimit = 0;
    float _rightXLimit = 0;
    float _currentHorizontalInput = 0;  ///< units a second; positive is to the runner's left
    float _sprintTimeRemaining = 0;
    float _sprintTimeMax = 0;
    float _currentSpeedBoost = 1;  ///< on every forward speed
    bool _isGrounded = true;
    Ref<Object> _airShadow;
    float _floorSpeedIncreaseInc = 0;  ///< units a second added at each door
    int _coffeeCount = 0;
    Ref<TrapFireCharacterHelper> _fireCharObj;
    Ref<Object> _coffeeMeter;
    Ref<Image> _coffeeMeterFill;
    SpecialEffect _hatEffect = SpecialEffect::None;
};

}  // namespace klomb
