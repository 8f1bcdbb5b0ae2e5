/*
 * Turns gem events into stored totals and a counter that rolls up to the new balance. A gain or
 * spending is written to the store first, then the balance is read back from there, so the store
 * decides what is shown. Gains start a roll that runs a step each frame, while spendings show at
 * once. The tally flag outlives a roll that is cut short, so the roll that replaces it can end the
 * sound.
 */
#include "game/frontend/rewards/gems_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/level/pickups/gem_extender.h"
#include "game/level/pickups/pickup_gem_data.h"
#include "game/model/hat_instance.h"

namespace klomb {

namespace {

// Drawn once for each burst: about one burst in twenty is all gold, and the rest hold no gold gem.
constexpr float kGoldBurstChance = 0.05f;

/// How many gems the counter gains a frame.
int RollStep(int difference) {
    // The division comes first and drops the remainder: a gain of 100 rolls by 1, 350 by 1 + 3 * 2
    // = 7, and 700 or more by the cap of 15.
    return difference > 100 ? std::min(1 + difference / 100 * 2, 15) : 1;
}

int PriceByRarity(auto rarity, std::array<int, 3> prices) {
    // The rarity is the index, so prices must be listed common, rare, legendary; a value past 2
    // throws.
    return prices.at(static_cast<size_t>(rarity));
}

}  // namespace

void GemsController::Describe(Schema<GemsController>& schema) {
    schema.Required("gemsAmountText", &GemsController::gemsAmountText);
    schema.Field("employeeGemPrefab", &GemsController::employeeGemPrefab);
    schema.Field("employeeGoldGemPrefab", &GemsController::employeeGoldGemPrefab);
}

void GemsController::Start() {
    _characterLoader = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    _currentGemsAmount = Store().GetGemsCurrentUsable();
    Show(_currentGemsAmount);
}

void GemsController::OnEnable() {
    Listen(Events::GEMS_COLLECTED, this, &GemsController::GemsCollected);
    Listen(Events::ROUND_RESET, this, &GemsController::OnRoundReset);
    Listen(Events::APPLY_HAT_EFFECT, this, &GemsController::OnApplyHatEffect);
}

int GemsController::GetCharacterGemsCost(const CharacterInstance& character) const {
    return PriceByRarity(character.rarity,
                         {Tuning().commonSkinUnlockGemsCost, Tuning().rareSkinUnlockGemsCost,
                          Tuning().legendarySkinUnlockGemsCost});
}

int GemsController::GetHatGemsCost(const HatInstance& hat) const {
    return PriceByRarity(hat.rarity,
                         {Tuning().commonHatUnlockGemsCost, Tuning().rareHatUnlockGemsCost,
                          Tuning().legendaryHatUnlockGemsCost});
}

bool GemsController::GetDoesHaveEnoughGems(const CharacterInstance& character) const {
    // Asks the store, not the rolling counter; a balance equal to the price is enough.
    return Store().GetGemsCurrentUsable() >= GetCharacterGemsCost(character);
}

bool GemsController::GetDoesHaveEnoughGems(const HatInstance& hat) const {
    return Store().GetGemsCurrentUsable() >= GetHatGemsCost(hat);
}

void GemsController::SpawnEmployeeGems(const Object& employee) {
    const Asset<Template> prefab =
        Rng().Chance(kGoldBurstChance) ? employeeGoldGemPrefab : employeeGemPrefab;
    // The upper bound is left out: 8 to 14 gems with the hat's effect, 4 to 8 without.
    const int count =
        _hatEffect == SpecialEffect::EmployeeHitXtraGems ? Rng().Int(8, 15) : Rng().Int(4, 9);
    for (int i = 0; i < count; ++i) {
        Object& gem = GetScene().Spawn(prefab, employee.Position(), kNoRotation);
        RigidBody& body = *gem.Get<RigidBody>();
        body.AddForce(Rng().Range(Vec3{-30, 120, -30}, Vec3{30, 130, 30}), ForceMode::Impulse);
        body.AddTorque(Rng().Range(Vec3{-500, 1000, -1000}, Vec3{500, 1000, 1000}),
                       ForceMode::VelocityChange);
        gem.Get<PickupGemData>()->SetIsEmployeeSource();
        gem.Get<GemExtender>()->Init();
    }
}

void GemsController::GemsCollected(int amount, int source) {
    Store().SaveGemsCollected(amount);
    const bool isRunGem = source == gem_source::kPickup || source == gem_source::kEmployee;
    // Gains from outside a run are filed by source too, but only run gems count towards the skin
    // and the round below.
    if (amount > 0 && source != gem_source::kSpending) Store().SaveGemsSource(amount, source);
    if (amount > 0 && isRunGem) {
        Store().SaveGemsSkin(amount, _characterLoader->GetCurrentSkin());
        _currentRoundGems += amount;
        if (const Ref<MissionController> missions = Missions(GetScene())) {
            missions->OnRoundGemCollected();
        }
    }
    if (amount <= 0) {
        _currentGemsAmount = Store().GetGemsCurrentUsable();
        // A running roll reads its finish again every frame, so lowering it here stops the roll
        // from passing the new balance. If 500 falls to 300, a roll at 280 ends on 300, and one at
        // 400 leaves its loop and shows 300.
        _rollGemsFinish = std::min(_rollGemsFinish, _currentGemsAmount);
        return Show(_currentGemsAmount);
    }

    // Gems picked up in a run roll in silence. A roll that has begun the tally loop ends it.
    if (!isRunGem && !std::exchange(_doTallySound, true)) {
        Events::AUDIO_TALLY_BEGIN.FireEvent("gemsTally");
    }
    // Must come before the next line overwrites the balance. A gain during a roll starts from the
    // amount the earlier roll was heading for, not from the number on show.
    _rollGemsStart = _currentGemsAmount;
    _rollGemsFinish = _currentGemsAmount = Store().GetGemsCurrentUsable();  // as stored
    StopSequence("RollGems");
    StartSequence("RollGems", RollGems());
    Events::GEM_MISSION_ACCUM.FireEvent();
}

void GemsController::OnRoundReset(ResetType type) {
    // A continue keeps the total: 40 gems before it and 10 after make 50.
    if (type != ResetType::ContinueRound) _currentRoundGems = 0;
}

Sequence GemsController::RollGems() {
    // Fixed for the whole roll, from the full distance.
    const int step = RollStep(_rollGemsFinish - _rollGemsStart);
    for (int shown = _rollGemsStart; shown < _rollGemsFinish;) {
        // The last step is cut to land exactly on the finish: from 0 to 101 the step is 3, so 99
        // is followed by 101, not 102.
        shown = _rollGemsFinish - shown <= step ? _rollGemsFinish : shown + step;
        Show(shown);
        co_await NextFrame();
    }
    if (std::exchange(_doTallySound, false)) {
        Events::AUDIO_TALLY_END.FireEvent("gemsTally");
        PlaySound("gemsTallyFinish");
    }
    Show(_currentGemsAmount);
}

void GemsController::Show(int gems) {
    gemsAmountText->text = std::to_string(gems);
}

}  // namespace klomb
