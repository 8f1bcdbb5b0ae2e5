// The two things that hurry the runner along: coffee and fire.

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/runner/character_collision.h"
#include "game/character/runner/character_motor.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/level/traps/trap_fire_character_helper.h"

namespace klomb {
namespace {

// Coffees past the fifth still restart the sprint's clock in ReportSprintPickup, but the count
// stays at 5.
constexpr int kMostCoffees = 5;

}  // namespace

// The mission hears of the coffee before the foot test, so a pickup taken off foot still counts
// there though it starts or extends no sprint.
void CharacterMotor::ReportSprintPickup(float runDuration) {
    if (const Ref<MissionController> missions = Missions(GetScene())) missions->OnCoffeeCollected();
    if (!IsOnFoot()) return;
    // A 4 second coffee lasts 6 seconds with this hat effect.
    if (_hatEffect == SpecialEffect::CoffeeDurationExtension) runDuration *= 1.5f;
    // The new duration replaces what is left and is not added to it: with 2 seconds to go, a 6
    // second coffee gives 6, not 8. Both fields are set together so that the meter starts again
    // from full.
    _sprintTimeRemaining = _sprintTimeMax = runDuration;
    if (_currentState == CharacterState::Sprinting) {
        AugmentSprint();
    } else {
        BeginSprint();
    }
}

// Setting the state to Sprinting is what sends the next pickup to AugmentSprint. The count is set
// before the audio event, which carries it.
void CharacterMotor::BeginSprint() {
    _coffeeMeter->Get<Group>()->alpha = 1;
    _coffeeMeter->Get<Animator>()->Play("Coffee Meter In");
    Events::SPRINT_BEGIN.FireEvent();
    _currentState = CharacterState::Sprinting;
    ShowCoffees(1);
    characterAnimator->SetTrigger("Sprint");
    Events::AUDIO_PLAY_COFFEE.FireEvent(_coffeeCount);
}

void CharacterMotor::AugmentSprint() {
    ShowCoffees(std::min(_coffeeCount + 1, kMostCoffees));
    _coffeeMeter->Get<Animator>()->Play("Coffee Meter Pickup");
    Events::AUDIO_PLAY_COFFEE.FireEvent(_coffeeCount);
}

void CharacterMotor::ShowCoffees(int count) {
    _coffeeCount = count;
    Tuning().currentCoffeesText->text = std::to_string(count);
}

void CharacterMotor::CountDownSprint() {
    _sprintTimeRemaining -= Time().delta;
    // With 1.5 of 6 seconds left the fill is 0.25. The clamp holds it at 0 when the last frame
    // overshoots the end.
    _coffeeMeterFill->fill = Clamp01(_sprintTimeRemaining / _sprintTimeMax);
    if (_sprintTimeRemaining <= 0) EndSprint();
}

void CharacterMotor::EndSprint() {
    _coffeeCount = 0;
    Events::SPRINT_END.FireEvent();
    _coffeeMeter->Get<Animator>()->Play("Coffee Meter Out");
    // Off the ground the trigger is held back, while the state goes to Running either way.
    if (_isGrounded) characterAnimator->SetTrigger("Run");
    _currentState = CharacterState::Running;
}

void CharacterMotor::SetFireCharObject(TrapFireCharacterHelper& fire) {
    _fireCharObj = fire;
}

void CharacterMotor::OnApplyCharacterEffector(CharacterEffector effector) {
    // The new effector is stored before the comparison, so a repeat of the current one returns
    // early and does not restart the burn's delay.
    const CharacterEffector previous = std::exchange(_currentEffector, effector);
    if (effector == previous) return;
    if (previous == CharacterEffector::Fire) {
        StopSequence("Burn");
        characterAnimator->SetBool("isDistressed", false);
        if (_fireCharObj) _fireCharObj->PutOutFire();
    }
    if (effector == CharacterEffector::Fire) StartSequence("Burn", Burn());
}

// Until the delay has passed, a change to another effector stops this sequence by its name, and
// the runner lives.
Sequence CharacterMotor::Burn() {
    PlaySound("fireIgniteCharacter");
    characterAnimator->SetBool("isDistressed", true);
    co_await Seconds(Tuning().timeBeforeBurnination);

    Owner().Get<CharacterCollision>()->BeginKill(_fireCharObj->Owner(),
                                                 CharacterCollision::BodyPartType::Pelvis);
    _fireCharObj->KillCharacter();
    // By the event, so that the fire's sound also stops when a helmet took the blow.
    Events::APPLY_CHARACTER_EFFECTOR.FireEvent(CharacterEffector::None);
}

}  // namespace klomb
