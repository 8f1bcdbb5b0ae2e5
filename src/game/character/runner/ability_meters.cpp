/*
 * Runs the gauges on the runner's panel, which hide when the runner dies. The jump and lunge
 * gauges share one cool-down: the end of a move empties the gauge, a sequence refills it frame by
 * frame, and then the ready event goes out. The sneak gauge works the other way, rising during a
 * sneak and falling during rest, with one of these two sequences at most running at a time.
 * Reaching the top starts a penalty that locks out new sneaks until the gauge has come down.
 */
#include "game/character/runner/ability_meters.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"

namespace klomb {
namespace {

constexpr std::string_view kMeterIn = "Walk Meter In";
constexpr std::string_view kMeterOut = "Walk Meter Out";

// Levels of the sneak meter.
constexpr float kCostOfAPress = 0.2f;
constexpr float kExhausted = 0.98f;
constexpr float kRested = 0.02f;

}  // namespace

void AbilityMeter::OnEnable() {
    Listen(Events::PLAYER_KILLED, this, &AbilityMeter::Hide);
}

void CooldownMeter::StartCooldown(Ref<Animator> animator, const GameEvent<>& ready) {
    // One left over from the last runner would fill the same gauge twice as fast.
    StopSequences();
    // The sequence runs on after this call returns, so it gets its own Ref and a pointer to the
    // event, which must outlive the cool-down.
    StartSequence(Cooldown(std::move(animator), &ready));
}

Sequence CooldownMeter::Cooldown(Ref<Animator> animator, const GameEvent<>* ready) {
    animator->Play(kMeterIn);
    fillImage->fill = 0;
    // The step is scaled by frame time, so a rate of 0.5 takes about two seconds at any frame
    // rate.
    while (fillImage->fill < 0.99f) {
        fillImage->fill += Time().delta * _cooldownVar;
        co_await NextFrame();
    }
    animator->Play(kMeterOut);
    // A cool-down left running by a runner who died is no news.
    if (Owner().Child(0).IsSwitchedOn()) PlaySound("abilityGained");
    ready->FireEvent();
}

void JumpMeter::Describe(Schema<JumpMeter>& schema) {
    schema.Required("jumpMeterAnimator", &JumpMeter::jumpMeterAnimator);
    schema.Required("fillImage", &JumpMeter::fillImage);
}

void JumpMeter::Start() {
    _cooldownVar = Tuning().jumpCooldownRate;
}

void JumpMeter::OnJumpLand() {
    StartCooldown(jumpMeterAnimator, Events::JUMP_RESET);
}

void LungeMeter::Describe(Schema<LungeMeter>& schema) {
    schema.Required("lungeMeterAniamtor", &LungeMeter::lungeMeterAniamtor);
    schema.Required("fillImage", &LungeMeter::fillImage);
}

void LungeMeter::Start() {
    _cooldownVar = Tuning().lungeCooldownRate;
}

void LungeMeter::OnLungeEnd() {
    StartCooldown(lungeMeterAniamtor, Events::LUNGE_RESET);
}

void WalkMeter::Describe(Schema<WalkMeter>& schema) {
    schema.Required("walkMeterAnimator", &WalkMeter::walkMeterAnimator);
    schema.Required("fillImage", &WalkMeter::fillImage);
}

// AnimOut comes on top of the base class's Hide, so a later Show finds the gauge empty and no
// penalty pending.
void WalkMeter::OnEnable() {
    AbilityMeter::OnEnable();
    Listen(Events::PLAYER_KILLED, this, &WalkMeter::AnimOut);
}

void WalkMeter::Start() {
    _drainVar = Tuning().walkDepletionRate;
    _refillVar = Tuning().walkRefillRate;
}

void WalkMeter::OnWalkStart() {
    // A press during the penalty must not reach StopSequences below, or it would cancel the rest
    // that ends the penalty.
    if (_isPenalty) return;
    walkMeterAnimator->Play(kMeterIn);
    // The press itself costs, before any time passes: 0.5 becomes 0.7 and drains on from there,
    // while 0.9 goes over the top, is cut back to 0.98 and starts the penalty.
    fillImage->fill += kCostOfAPress;
    StopSequences();
    if (fillImage->fill >= kExhausted) {
        fillImage->fill = kExhausted;
        BeginPenalty();
    } else {
        StartSequence(Drain());
    }
}

void WalkMeter::OnWalkEnd() {
    StopSequences();
    StartSequence(Refill());
}

void WalkMeter::AnimOut() {
    _isPenalty = false;
    fillImage->fill = 0;
    StopSequences();
    walkMeterAnimator->Play(kMeterOut);
}

// Drain calls this as its last step, because OnWalkEnd stops the running sequences, Drain among
// them, before it starts the forced rest.
void WalkMeter::BeginPenalty() {
    _isPenalty = true;
    PlaySound("walkDepleted");
    Events::WALK_PENALTY_BEGIN.FireEvent();
    OnWalkEnd();
}

Sequence WalkMeter::Drain() {
    while ((fillImage->fill += Time().delta * _drainVar) < kExhausted) {
        co_await NextFrame();
    }
    BeginPenalty();
}

Sequence WalkMeter::Refill() {
    while ((fillImage->fill -= Time().delta * _refillVar) > kRested) {
        co_await NextFrame();
    }
    // Sent after an ordinary full rest too, so listeners can't take it as proof that a penalty
    // came before.
    Events::WALK_PENALTY_END.FireEvent();
    walkMeterAnimator->Play(kMeterOut);
    // Only rest after exhaustion gives the sneak back; an ordinary rest never took it away.
    if (std::exchange(_isPenalty, false)) PlaySound("abilityGained");
}

void DoubleDownMeter::Describe(Schema<DoubleDownMeter>& schema) {
    schema.Required("ddAnimator", &DoubleDownMeter::ddAnimator);
}

void DoubleDownMeter::OnEnable() {
    AbilityMeter::OnEnable();
    Listen(Events::DD_GEM, this, &DoubleDownMeter::OnGemCollected);
}

void DoubleDownMeter::OnGemCollected() {
    ddAnimator->Play("Double Down Meter Hit");
}

}  // namespace klomb
