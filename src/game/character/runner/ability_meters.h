#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace klomb {

class Animator;
class Image;

/// The gauge of one ability on the in-run panel: its object's first child.
class AbilityMeter : public Component {
public:
    void OnEnable() override;
    void Show() { Owner().Child(0).SetActive(true); }
    void Hide() { Owner().Child(0).SetActive(false); }
};

/// Fills up after a use, then announces that the ability is ready again.
class CooldownMeter : public AbilityMeter {
public:
    Ref<Image> fillImage;

protected:
    void StartCooldown(Ref<Animator> animator, const GameEvent<>& ready);

    float _cooldownVar = 1;  ///< full meters a second

private:
    Sequence Cooldown(Ref<Animator> animator, const GameEvent<>* ready);
};

class JumpMeter final : public CooldownMeter {
public:
    Ref<Animator> jumpMeterAnimator;

    static void Describe(Schema<JumpMeter>& schema);
    void Start() override;
    void OnJumpLand();
};

class LungeMeter final : public CooldownMeter {
public:
    Ref<Animator> lungeMeterAniamtor;

    static void Describe(Schema<LungeMeter>& schema);
    void Start() override;
    void OnLungeEnd();
};

/// Its fill is exhaustion: sneaking raises it, and a full meter must rest to empty.
class WalkMeter final : public AbilityMeter {
public:
    Ref<Animator> walkMeterAnimator;
    Ref<Image> fillImage;

    static void Describe(Schema<WalkMeter>& schema);
    void OnEnable() override;
    void Start() override;

    void OnWalkStart();
    void OnWalkEnd();
    /// Back to rested, at once.
    void AnimOut();

private:
    void BeginPenalty();
    Sequence Drain();
    Sequence Refill();

    // Meters a second.
    float _drainVar = 0.35f;
    float _refillVar = 0.4f;
    bool _isPenalty = false;
};

class DoubleDownMeter final : public AbilityMeter {
public:
    Ref<Animator> ddAnimator;

    static void Describe(Schema<DoubleDownMeter>& schema);
    void OnEnable() override;

private:
    void OnGemCollected();
};

}  // namespace klomb
