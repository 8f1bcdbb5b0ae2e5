/*
 * Sets up a gem, may turn it into a double-down one, and pays it out once. Setup comes through
 * `ReceiveEntityData` or through one of the two source setters, and `Collect` runs it itself if
 * none of them came first. `_isPickupSource` decides both whose gain is counted and how long the
 * object stays afterwards.
 */
#include "game/level/pickups/pickup_gem_data.h"

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/particles/emitter.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"

namespace klomb {
namespace {

constexpr float kLevelGemLinger = 2;  ///< seconds for its collect animation

}  // namespace

void PickupGemData::Describe(Schema<PickupGemData>& schema) {
    schema.Inherit<PickupBehaviour>();
    schema.Field("value", &PickupGemData::value);
    schema.Required("gemModel", &PickupGemData::gemModel);
    schema.Field("collectParticles", &PickupGemData::collectParticles);
    schema.Field("colorDDParticles", &PickupGemData::colorDDParticles);
    schema.Field("canSwapWithDoubleDown", &PickupGemData::canSwapWithDoubleDown);
}

// The double-down swap runs first, so that a worth written in the data still holds.
void PickupGemData::UseData(const std::string& dataString) {
    // A number that cannot be read keeps the present worth: the field's own, or the double-down
    // worth after a swap.
    if (!dataString.empty()) value = ParseInt(dataString).value_or(value);
}

void PickupGemData::Initialize() {
    _pickupAnimator = Owner().Get<Animator>();
    _skinSelector = Characters(GetScene());
    _hasInitialized = true;
    // Setup can run more than once, and a gem that has already been swapped must not be swapped
    // again.
    if (_isDoubleDown || !canSwapWithDoubleDown) return;
    if (_skinSelector->GetCurrentAbility() == CharacterInstance::CharacterPower::Rich) {
        CheckForDoubleDown();
    }
}

void PickupGemData::CheckForDoubleDown() {
    if (!Rng().Chance(Tuning().doubleDownGemChance)) return;
    // The place is read before the old model goes. `gemModel` is then pointed at the new one,
    // where `Collect` looks for the animator to trigger.
    const Vec3 at = gemModel->LocalPosition();
    gemModel->Destroy();
    Object& model = GetScene().Spawn(Tuning().doubleDownGemPrefab, Owner());
    model.SetLocalPosition(at);
    model.name = "GemDDModel";
    gemModel = model;
    if (collectParticles) collectParticles->SetStartColor(colorDDParticles);
    value = Tuning().doubleDownGemValue;
    _isDoubleDown = true;
}

void PickupGemData::Collect(int /*f*/, bool /*isDead*/) {
    // Sets the flag as it tests it, so another touch during the 2 seconds a level gem lingers pays
    // nothing.
    if (std::exchange(_isCollected, true)) return;
    if (!_hasInitialized) Initialize();
    PlaySound("gemCollect");
    if (_pickupAnimator) _pickupAnimator->Play("Collect");
    if (collectParticles) collectParticles->Play();
    Events::GEMS_COLLECTED.FireEvent(value,
                                     _isPickupSource ? gem_source::kPickup : gem_source::kEmployee);
    if (_isDoubleDown) {
        Events::DD_GEM.FireEvent();
        if (const Ref<Animator> model = gemModel->Get<Animator>()) model->SetTrigger("Collect");
    }
    Owner().Destroy(_isPickupSource ? kLevelGemLinger : 0);
}

void PickupGemData::SetIsEmployeeSource() {
    // Cleared before `Initialize`, which could otherwise make the swap here.
    canSwapWithDoubleDown = false;
    Initialize();
    _isPickupSource = false;
}

}  // namespace klomb
