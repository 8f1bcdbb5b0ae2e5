#pragma once

#include "game/level/pickups/pickup_behaviour.h"

namespace klomb {

class Animator;
class CharacterMotor;
class Emitter;

/// A cup of coffee: a sprint for a living runner.
class PickupCoffeeData final : public PickupBehaviour {
public:
    float runDuration = 3;  ///< seconds of sprint
    Ref<Object> model;      ///< hidden as it is drunk
    Ref<Emitter> smokeParticles;
    Ref<Emitter> particles;
    Ref<Animator> animator;

    static void Describe(Schema<PickupCoffeeData>& schema);
    void OnCreate() override;

    /// Once. A dead runner's touch still counts and sounds, but gives no sprint.
    void Collect(CharacterMotor& motor, bool isDead);

private:
    bool _hasCollected = false;
};

/// A helmet lying in the run. The runner's collision code puts one on the runner's head; this is
/// the one on the floor. Its data string is the chance that it is there at all, 0..1.
class PickupHelmetData final : public PickupBehaviour {
public:
    Ref<Emitter> particlesFXSmoke;
    Ref<Emitter> particlesFXStars;
    Ref<Animator> _animator;
    Ref<Object> textPickup;  ///< says what was picked up

    static void Describe(Schema<PickupHelmetData>& schema);
    void OnCreate() override;

    /// Once. `b` is not used. A dead runner's touch leaves the helmet where it is.
    void Collect(bool b, bool isDead);

private:
    void UseData(const std::string& dataString) override;

    bool _isCollected = false;
};

/// A mystery box lying in the run.
class PickupGiftData final : public PickupBehaviour {
public:
    static void Describe(Schema<PickupGiftData>& schema);
    void OnCreate() override;

    /// Once: adds `value` boxes to those held.
    void Collect(int value, bool isDead);

private:
    Ref<Animator> _animator;
    bool _hasCollected = false;
};

/// A group of gems placed as one row of a section. As it is placed each gem is let go to stand on
/// its own, and set up as if it had been placed alone.
class PickupGemLayoutData final : public PickupBehaviour {
public:
    static void Describe(Schema<PickupGemLayoutData>& schema);

private:
    void UseData(const std::string& dataString) override;
};

}  // namespace klomb
