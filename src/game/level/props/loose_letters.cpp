/*
 * Holds a word together for a time, then lets its letters fall. `Start` collects the bodies below
 * the object and only then starts the subclass's `FallApart`, since both versions work through
 * `letterColliders`. Each waits for `CountdownTime`, calls `Scatter` and adds the spin in its own
 * way.
 */
#include "game/level/props/loose_letters.h"

#include "engine/physics/rigid_body.h"

namespace klomb {
namespace {

// Both y bounds are positive, so no push points down, while x and z may go either way.
constexpr Vec3 kLeastPush{-100, 10, -100};
constexpr Vec3 kGreatestPush{100, 100, 100};
constexpr Vec3 kFlip{100, 0, 0};
constexpr float kSecondsBetweenFlips = 0.01f;

}  // namespace

void LooseLetters::Describe(Schema<LooseLetters>& schema) {
    schema.Field("ActivateSpin", &LooseLetters::ActivateSpin);
    schema.Field("CountdownTime", &LooseLetters::CountdownTime);
}

void LooseLetters::Start() {
    letterColliders = Owner().AllBelow<RigidBody>();
    StartSequence(FallApart());
}

void LooseLetters::Scatter() {
    for (const Ref<RigidBody>& letter : letterColliders) {
        letter->isKinematic = false;
        letter->AddForce(Rng().Range(kLeastPush, kGreatestPush));
    }
}

void TextSpawner::Describe(Schema<TextSpawner>& schema) {
    schema.Inherit<LooseLetters>();
    schema.Field("spinDelay", &TextSpawner::spinDelay);
    schema.Field("spinHigh", &TextSpawner::spinHigh);
    schema.Field("spinLow", &TextSpawner::spinLow);
}

Sequence TextSpawner::FallApart() {
    co_await Seconds(CountdownTime);
    Scatter();
    co_await Seconds(spinDelay);
    // Read after both waits, so a change made to the flag during them still counts.
    if (!ActivateSpin) co_return;
    for (const Ref<RigidBody>& letter : letterColliders) {
        for (const Vec3 axis : {Owner().Forward(), Owner().Right()}) {
            // Each letter gets a separate draw for each of the two axes. As a velocity change the
            // spin does not depend on the letter's mass.
            letter->AddTorque(axis * Rng().Range(spinLow, spinHigh), ForceMode::VelocityChange);
        }
    }
}

Sequence TextHeadSpawn::FallApart() {
    ActivateSpin = false;
    co_await Seconds(CountdownTime);
    Scatter();
    ActivateSpin = true;
    for (const Ref<RigidBody>& letter : letterColliders) {
        letter->AddLocalTorque(kFlip, ForceMode::Impulse);
        // The pause inside the loop staggers the flips: the tenth letter follows the first after
        // nine pauses, nominally 0.09 seconds.
        co_await Seconds(kSecondsBetweenFlips);
    }
}

}  // namespace klomb
