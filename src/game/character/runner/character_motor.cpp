/*
 * Drives the runner from a small state machine and a floor that is simply height 0. Update moves
 * it forward at the speed of its state, then steers, animates and eases any boost; PhysicsStep
 * pulls it down while it is above the floor and lands it once it is below. Round events switch the
 * states, and control is a separate flag: the runner can already run forward before it may steer
 * or jump. Death takes control away, which stops both the gravity and the steering.
 */
#include "game/character/runner/character_motor.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/input_controller.h"
#include "game/character/runner/sprint_dust_particles.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"

namespace klomb {
namespace {

using enum CharacterMotor::CharacterState;

/// Sideways speed, in units a second, beyond which the runner leans into the turn.
constexpr float kLeanThreshold = 3;
constexpr float kShadowHeight = 0.1f;

}  // namespace

void CharacterMotor::Describe(Schema<CharacterMotor>& schema) {
    schema.Required("characterAnimator", &CharacterMotor::characterAnimator);
}

void CharacterMotor::OnEnable() {
    Listen(Events::ROUND_INITIALIZED, this, &CharacterMotor::OnRoundInitializaed);
    Listen(Events::ROUND_STARTED, this, &CharacterMotor::OnRoundStart);
    Listen(Events::CONTROL_STARTED, this, &CharacterMotor::OnControlStarted);
    Listen(Events::COORDINATE_RESET, this, &CharacterMotor::OnCoordinateReset);
    Listen(Events::PLAYER_KILLED, this, &CharacterMotor::OnPlayerKilled);
    Listen(Events::ROUND_RESET, this, &CharacterMotor::OnRoundReset);
    Listen(Events::BOUNCE_BEGIN, this, &CharacterMotor::OnBounceBegin);
    // The ramp's push forward is left out on purpose: a jump off it is thrill enough.
    Listen(Events::BOOST_BEGIN, this, &CharacterMotor::OnBoostBegin);
    Listen(Events::SET_STARTING_FLOOR, this, &CharacterMotor::OnSetStartingFloor);
    Listen(Events::APPLY_CHARACTER_EFFECTOR, this, &CharacterMotor::OnApplyCharacterEffector);
    Listen(Events::APPLY_HAT_EFFECT, this, &CharacterMotor::OnApplyHatEffect);
}

void CharacterMotor::Start() {
    const GameController& tuning = Tuning();
    _startRunSpeed = tuning.startRunSpeed;
    _slowSpeedPcnt = tuning.slowSpeedPcnt;
    _sprintSpeedPcnt = tuning.sprintSpeedPcnt;
    _lungeSpeedPcnt = tuning.lungeSpeedPcnt;
    _jumpGravityForce = tuning.jumpGravityForce;
    _animTurnBlendSpeed = tuning.animTurnBlendSpeed;
    _speedBoostSlowRate = tuning.speedBoostSlowRate;
    _currentRunSpeed = _startRunSpeed;
    // The gain per floor is a fixed amount, not compounded: a start speed of 5 with a multiplier
    // of 1.1 adds 0.5 each time.
    _floorSpeedIncreaseInc = _startRunSpeed * tuning.newFloorSpeedMultiplier - _startRunSpeed;

    Scene& scene = GetScene();
    _rb = Owner().Get<RigidBody>();
    _skinSelector = scene.Find<CharacterLoader>(objects::kCharacterLoader);
    _inputController = scene.Find<InputController>(objects::kInputController);
    _coffeeMeter = tuning.sprintMeter;
    _coffeeMeterFill = tuning.coffeeMeterFill;
    // Steer clamps between these two, so the left limit must not be greater than the right one.
    _leftXLimit = scene.Find("TopBoundary")->Position().x;
    _rightXLimit = scene.Find("BottomBoundary")->Position().x;
    _airShadow = scene.Spawn(tuning.characterAirShadowPrefab, Owner());
    PlaceAirShadow();  // at its size on the floor, so that a jump never shows it whole
    _airShadow->SetActive(false);
}

// At exactly 0 nothing happens, which is where Land puts the runner. A jump therefore counts as
// airborne only from the first step that finds it above the floor.
void CharacterMotor::PhysicsStep() {
    if (!_hasControl) return;
    const float height = Owner().Position().y;
    if (height > 0) {
        _isGrounded = false;
        _rb->AddForce(-kUp * _jumpGravityForce);
    } else if (height < 0) {
        Land();
    }
}

void CharacterMotor::Update() {
    // Comes before the control check, so the runner already moves between the start of the round
    // and the start of control. Pregame and Dead give a speed of 0.
    Owner().Move(Owner().Forward() * ForwardSpeed() * Time().delta);
    if (!_hasControl) return;
    if (_currentState == Sprinting) CountDownSprint();
    if (!_isGrounded) PlaceAirShadow();
    Animate();
    Steer();
    EaseBoost();
}

float CharacterMotor::GetCurrentRunSpeed() const {
    switch (_currentState) {
        case Running: return _currentRunSpeed;
        case Walking: return _currentRunSpeed * _slowSpeedPcnt;
        case Sprinting: return _currentRunSpeed * _sprintSpeedPcnt;
        default: return 0;
    }
}

float CharacterMotor::ForwardSpeed() const {
    const float base = _currentRunSpeed * _currentSpeedBoost;
    float speed = 0;
    switch (_currentState) {
        case Running: speed = base; break;
        case Walking: speed = base * _slowSpeedPcnt; break;
        case Sprinting: speed = base * _sprintSpeedPcnt; break;
        case Lunging: speed = base * _lungeSpeedPcnt; break;
        default: return 0;
    }
    // Stacked coffees enlarge only the part that sprinting adds to the run. With a base of 5, a
    // sprint factor of 1.5, two coffees and an increase of 0.1, that is 7.5 + 2.5 * 0.2 = 8. A
    // single coffee adds nothing here.
    if (_currentState == Sprinting && _coffeeCount >= 2) {
        speed += (speed - base) * (_coffeeCount * Tuning().consecutiveCoffeeIncrease);
    }
    if (_currentEffector == CharacterEffector::Fire) speed *= Tuning().fireRunSpeedMultiplier;
    return speed;
}

// Capped at the start speed plus the permitted number of increases: from 5, in steps of 0.5 and
// with at most 4 of them, the speed stays at 7.
void CharacterMotor::FloorSpeedIncrease() {
    _currentRunSpeed =
        std::min(_currentRunSpeed + _floorSpeedIncreaseInc,
                 _startRunSpeed + _floorSpeedIncreaseInc * Tuning().maxFloorSpeedIncreases);
}

void CharacterMotor::MotorWalk() {
    _currentState = Walking;
    characterAnimator->SetTrigger("Walk");
}

void CharacterMotor::OnWalkEnd() {
    _currentState = Running;
    characterAnimator->SetTrigger("Run");
}

void CharacterMotor::MotorLunge() {
    SpawnUnderfoot(_skinSelector->GetCurrentSkin().lungeParticlesPrefab);
    characterAnimator->SetTrigger("Lunge");
    _currentState = Lunging;
}

void CharacterMotor::OnLungeEnd() {
    // Without the check, a lunge whose end is reported after a death would set the body running
    // again.
    if (_currentState != Dead) _currentState = Running;
}

// The state stays what it was, so that Land can pick up the same gait again. Clearing the velocity
// first makes the height depend on the force alone.
void CharacterMotor::MotorJump(float jumpForce) {
    _airShadow->SetActive(true);
    characterAnimator->SetTrigger("JumpAir");
    _rb->velocity = kZero;
    Push(jumpForce);
}

void CharacterMotor::OnRoundInitializaed() {
    characterAnimator->SetTrigger("Spin");
    StartSequence("PregameSpin", PregameSpin());
}

void CharacterMotor::OnRoundStart() {
    // PregameSpin never ends by itself and only comes close to zero, so it is stopped here and the
    // rotation is then set exactly.
    StopSequence("PregameSpin");
    Owner().SetLocalRotation(kNoRotation);
    _currentState = Running;
    characterAnimator->SetTrigger("Run");
    Object& dust = SpawnUnderfoot(_skinSelector->GetCurrentSkin().sprintParticlesPrefab);
    if (const Ref<SprintDustParticles> particles = dust.Get<SprintDustParticles>()) {
        particles->Load(*this);
    } else {
        LogWarning("The sprint dust has no SprintDustParticles");
    }
}

void CharacterMotor::OnPlayerKilled() {
    // Whatever killed the runner, the fire has no more to do: its flames go out on the body. A
    // burn death goes on to its blast, as this only stops the countdown's next step.
    StopSequence("Burn");
    _currentState = Dead;
    _hasControl = false;
    // Without control PhysicsStep does nothing, so Land will not come to set this or to hide the
    // shadow.
    _isGrounded = true;
    _sprintTimeRemaining = 0;
    _currentSpeedBoost = 1;
    _coffeeCount = 0;
    // Nothing pulls the root down any more, so after a death in the air it would drift for ever.
    _rb->velocity = kZero;
    _airShadow->SetActive(false);
    _coffeeMeter->Get<Group>()->alpha = 0;
}

void CharacterMotor::OnRoundReset() {
    _currentState = Pregame;
    characterAnimator->SetTrigger("Idle");
}

// Unlike a jump, a bounce keeps the present velocity and adds its force to it.
void CharacterMotor::OnBounceBegin(float force) {
    Push(force);
    _airShadow->SetActive(true);
}

void CharacterMotor::Push(float upward) {
    // Without control nothing would pull the runner down again.
    if (_hasControl) _rb->AddForce(kUp * upward, ForceMode::Impulse);
}

void CharacterMotor::OnSetStartingFloor(int floor) {
    // Floor 1 is the plain start speed, so floor 4 brings three increases and floor 1 or lower
    // none. Start must have run first, as it sets both the speed and the increment.
    for (int passed = 1; passed < floor; ++passed) FloorSpeedIncrease();
}

bool CharacterMotor::IsOnFoot() const {
    return _currentState == Running || _currentState == Walking || _currentState == Sprinting;
}

// Sideways movement needs a runner on foot and on the ground. In the air the last input and lean
// are kept but move nothing, while a lunge clears the input. The limits are applied in every case.
void CharacterMotor::Steer() {
    Vec3 position = Owner().Position();
    if (!IsOnFoot()) {
        _currentHorizontalInput = 0;
    } else if (_isGrounded) {
        _currentHorizontalInput = _inputController->GetHorizontalInput();
        // Positive input goes left, hence the minus: an input of 4 over a frame of 0.02 seconds
        // shifts the runner 0.08 to the left and, being above 3, also makes it lean.
        position -= Owner().Right() * _currentHorizontalInput * Time().delta;
        _currentTurnState = _currentHorizontalInput > kLeanThreshold    ? TurnState::Left
                            : _currentHorizontalInput < -kLeanThreshold ? TurnState::Right
                                                                        : TurnState::Center;
    }
    position.x = std::clamp(position.x, _leftXLimit, _rightXLimit);
    Owner().SetPosition(position);
}

void CharacterMotor::Animate() {
    Animator& animator = *characterAnimator;
    for (const TurnState turn : {TurnState::Center, TurnState::Left, TurnState::Right}) {
        const int layer = static_cast<int>(turn);
        const float target = turn == _currentTurnState ? 1 : 0;
        // Each layer covers a share of the remaining way per frame, so leans fade into each other.
        // With a blend speed of 3.5 and a frame of 0.02 seconds the share is 0.07.
        animator.SetLayerWeight(
            layer, Lerp(animator.LayerWeight(layer), target, Time().delta * _animTurnBlendSpeed));
    }

    // Keeps the legs in step with the faster floors: at a speed of 6 from a start of 5 the clips
    // play at 1.2, and at 1.8 in a sprint. The start speed must not be 0.
    const float pace = _currentRunSpeed / _startRunSpeed;
    if (!_isGrounded) {
        animator.speed = 2;
    } else if (_currentState == Sprinting) {
        animator.speed = pace * 1.5f;
    } else {
        animator.speed = IsOnFoot() ? pace : 1;
    }
}

void CharacterMotor::PlaceAirShadow() {
    const Vec3 position = Owner().Position();
    // The shadow grows with height, from 0.1 on the floor to 0.3 at a height of 2.
    _airShadow->SetLocalScale(Vec3(position.y / 10 + 0.1f));
    _airShadow->SetPosition({position.x, kShadowHeight, position.z});
}

void CharacterMotor::EaseBoost() {
    // Eases towards 1 by a share of the excess: a boost of 2 at a rate of 8 falls to 1.84 in a
    // frame of 0.02 seconds.
    if (_currentSpeedBoost > 1) {
        _currentSpeedBoost = Lerp(_currentSpeedBoost, 1.0f, Time().delta * _speedBoostSlowRate);
    }
}

void CharacterMotor::Land() {
    PlaySound("jumpLand");
    // Listeners run before the runner is put back on the floor, so they still find it airborne.
    // One of them may kill it, which is why the state is checked again below.
    Events::JUMP_LAND.FireEvent();
    Owner().SetPosition(Owner().Position() * Vec3(1, 0, 1));
    // Left as it is, the falling speed would carry the runner below the floor again and land it
    // once more.
    if (_currentState != Dead) _rb->velocity.y = 0;
    _isGrounded = true;
    _airShadow->SetActive(false);
    if (_currentState == Sprinting) characterAnimator->SetTrigger("Sprint");
    if (_currentState == Walking) characterAnimator->SetTrigger("Walk");
    if (_currentState == Running) characterAnimator->SetTrigger("Run");
}

Object& CharacterMotor::SpawnUnderfoot(Asset<Template> effect) {
    Object& spawned = GetScene().Spawn(effect, Owner());
    // The effect is attached to the runner but starts on the floor, even if the runner is in the
    // air.
    spawned.SetPosition(Owner().Position() * Vec3(1, 0, 1));
    return spawned;
}

Sequence CharacterMotor::PregameSpin() {
    while (true) {
        Owner().SetLocalEulerAngles(Lerp(Owner().LocalEulerAngles(), kZero, Time().delta * 5));
        co_await NextFrame();
    }
}

}  // namespace klomb
