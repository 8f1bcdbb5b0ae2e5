/*
 * Carries out the taking of a coffee, a helmet or a mystery box, and splits a gem layout into
 * single gems. Each `Collect` sets its flag first, so that later touches do nothing, then gives
 * the feedback and passes the gain on to the stats controller, the motor or an event. Only the
 * helmet reads its data string; for a layout the arrival of the data is the signal to split.
 */
#include "game/level/pickups/pickup_kinds.h"

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/particles/emitter.h"
#include "game/character/runner/character_motor.h"
#include "game/character/runner/character_stats_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/model/entities.h"

namespace klomb {
namespace {

// Uses the search result unchecked, so the data controller must be in the scene whenever a cup or
// a helmet is taken.
CharacterStatsController& Stats(const Scene& scene) {
    return *scene.Find<CharacterStatsController>(objects::kDataController);
}

}  // namespace

void PickupCoffeeData::Describe(Schema<PickupCoffeeData>& schema) {
    schema.Inherit<PickupBehaviour>();
    schema.Field("runDuration", &PickupCoffeeData::runDuration);
    schema.Required("model", &PickupCoffeeData::model);
    schema.Required("smokeParticles", &PickupCoffeeData::smokeParticles);
    schema.Required("particles", &PickupCoffeeData::particles);
    schema.Field("animator", &PickupCoffeeData::animator);
}

void PickupCoffeeData::OnCreate() {
    // An animator set in the data wins; the one on the object itself is the fallback.
    if (!animator) animator = Owner().Get<Animator>();
}

void PickupCoffeeData::Collect(CharacterMotor& motor, bool isDead) {
    if (std::exchange(_hasCollected, true)) return;
    model->SetActive(false);
    // Removal is two seconds off, which leaves the clip and the particles started below time to
    // play.
    Owner().Destroy(2);
    animator->Play("coffeeCollect");
    PlaySound("coffeeSlurp");
    Stats(GetScene()).CoffeeCollected();
    particles->Play();
    // By now the cup is hidden and due for removal, so a dead runner's touch uses it up as well.
    if (isDead) return;
    smokeParticles->Play();
    motor.ReportSprintPickup(runDuration);
}

void PickupHelmetData::Describe(Schema<PickupHelmetData>& schema) {
    schema.Inherit<PickupBehaviour>();
    schema.Required("particlesFXSmoke", &PickupHelmetData::particlesFXSmoke);
    schema.Required("particlesFXStars", &PickupHelmetData::particlesFXStars);
    schema.Field("_animator", &PickupHelmetData::_animator);
    schema.Required("textPickup", &PickupHelmetData::textPickup);
}

void PickupHelmetData::OnCreate() {
    if (!_animator) _animator = Owner().Get<Animator>();
}

// A number that cannot be read leaves the helmet in place, as no number does.
void PickupHelmetData::UseData(const std::string& dataString) {
    if (dataString.empty()) return;
    const std::optional<float> chance = ParseFloat(dataString);
    // The helmet goes when the draw exceeds its chance: with "0.3" a draw of 0.5 hides it and a
    // draw of 0.2 leaves it there.
    if (chance && *chance < Rng().Value()) Owner().SetActive(false);
}

void PickupHelmetData::Collect(bool /*b*/, bool isDead) {
    if (std::exchange(_isCollected, true)) return;
    Stats(GetScene()).HelmetCollected();
    PlaySound("helmetCollect");
    // The touch has been counted by now and the flag is set, so a helmet left lying here cannot be
    // taken later.
    if (isDead) return;
    textPickup->SetActive(true);
    particlesFXSmoke->Play();
    particlesFXStars->Play();
    _animator->SetTrigger("Collect");
    Owner().Destroy(2.5f);
}

void PickupGiftData::Describe(Schema<PickupGiftData>& schema) {
    schema.Inherit<PickupBehaviour>();
}

void PickupGiftData::OnCreate() {
    _animator = Owner().Get<Animator>();
}

void PickupGiftData::Collect(int value, bool /*isDead*/) {
    if (std::exchange(_hasCollected, true)) return;
    _animator->SetTrigger("Collected");
    PlaySound("mysteryBoxCollect");
    Events::MYSTERY_BOXES_COLLECTED.FireEvent(value);
    Owner().Destroy(1.5f);
}

void PickupGemLayoutData::Describe(Schema<PickupGemLayoutData>& schema) {
    schema.Inherit<PickupBehaviour>();
}

void PickupGemLayoutData::UseData(const std::string& /*dataString*/) {
    std::vector<Ref<Object>> gems;
    // Copied first, because `SetParent` below takes each gem out of the very list of children that
    // this loop walks.
    for (const auto& child : Owner().Children()) gems.emplace_back(*child);
    for (const Ref<Object>& gem : gems) {
        // Each gem moves up to the group's parent before its carrier gets any data, so it is set
        // up in its final place. A child without a carrier is only moved.
        gem->SetParent(Owner().Parent());
        if (const Ref<EntityPickup> carrier = gem->Get<EntityPickup>()) carrier->SetEntityData("");
    }
}

}  // namespace klomb
