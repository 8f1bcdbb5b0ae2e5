/*
 * Sets the runner alight and plays the employee who carries the flame-thrower. Flame particles and
 * the tanning bed both go through `IgniteRunner`, which returns nothing for a runner already on
 * fire, so its callers react to a new fire only. The bed's lamp bypasses it and just hangs flames,
 * with no effector and no blame. Setting off the employee runs `KillRagdoll` and then fires
 * `EMPLOYEE_HIT`, which his body listens for to make its sounds.
 */
#include "game/level/traps/fire_traps.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/level/pickups/gem_extender.h"
#include "game/level/pickups/pickup_gem_data.h"
#include "game/level/traps/trap_fire_character_helper.h"
#include "game/model/entities.h"

namespace klomb {
namespace {

constexpr int kDroppedGems = 5;
constexpr float kGemsFlyAfter = 0.3f;  ///< seconds

Object& HangFlames(Asset<Template> source, Object& runner) {
    // The flames are spawned under the runner and move with it; the offset is local, 1.25 above
    // its origin.
    Object& flames = runner.GetScene()->Spawn(source, runner);
    flames.SetLocalPosition({0, 1.25f, 0});
    return flames;
}

/// The new fire, which will be blamed on `lighter`; empty if the runner is burning already.
Ref<TrapFireCharacterHelper> IgniteRunner(Scene& scene, EntityTrap::EntityTrapType lighter) {
    CharacterLoader& loader = *scene.Find<CharacterLoader>(objects::kCharacterLoader);
    const Ref<CharacterMotor> motor = loader.GetCurrentCharacterMotor();
    // A burst can touch the runner with many particles, so a burning one is turned away before any
    // event, flames or alert is made.
    if (motor->GetCurrentCharacterEffector() == CharacterEffector::Fire) return nullptr;

    Events::APPLY_CHARACTER_EFFECTOR.FireEvent(CharacterEffector::Fire);
    Object& flames = HangFlames(Tuning().characterFirePrefab, *loader.GetCurrentSkinGameObject());
    // The prefab must hold both a `TrapFireCharacterHelper` and an `EntityTrap`, as both are used
    // without a test.
    Ref<TrapFireCharacterHelper> fire = flames.Get<TrapFireCharacterHelper>();
    motor->SetFireCharObject(*fire);
    // The flames bring their own `EntityTrap`, whose type is overwritten here with that of the
    // trap that lit them.
    flames.Get<EntityTrap>()->type = lighter;
    scene.Spawn(Tuning().fireAlertTextObj, {flames.Position().x, 2.5f, flames.Position().z + 2});
    return fire;
}

}  // namespace

void TrapFireHazmatHelper::OnEnable() {
    Listen(Events::EMPLOYEE_HIT, this, &TrapFireHazmatHelper::OnEmployeeHit);
}

void TrapFireHazmatHelper::Act(std::string_view trigger) {
    // Once he has hit the player this drops further triggers, so the loop's next burst cannot cut
    // his cheering short.
    if (!_hasHitPlayer) _anim->SetTrigger(trigger);
}

void TrapFireHazmatHelper::PlayerHitDance() {
    _hasHitPlayer = true;
    // The trigger goes straight to the animator, because `Act` refuses everything once the flag is
    // set.
    _anim->SetTrigger("Cheer");
}

void TrapFireHazmatHelper::KillRagdoll() {
    GoLimp();
    // A fallen man sprays no more, whatever his clip was doing.
    for (const Ref<Emitter>& flames : ragdollParent->AllBelow<Emitter>()) flames->Stop();
    StartSequence(Topple());
    // Without a gem prefab he drops nothing, and the sequence that wakes the gems is not started
    // either.
    if (!GemSpawnPrefab) return;
    for (int i = 0; i < kDroppedGems; ++i) {
        Object& gem = TossGem();
        gem.Get<PickupGemData>()->SetIsEmployeeSource();
        _gems.emplace_back(gem);
    }
    StartSequence(EnableGemColliders());
}

Sequence TrapFireHazmatHelper::EnableGemColliders() {
    co_await Seconds(kGemsFlyAfter);
    for (const Ref<Object>& gem : _gems) {
        // A gem may be gone by the end of the wait, so each reference is tested before use.
        if (gem) gem->Get<GemExtender>()->Init();
    }
}

void TrapFireHazmatHelper::OnEmployeeHit() {
    // The flag is set on the first event, so the impact and the grunt are heard once for this body
    // however often the event fires.
    if (std::exchange(_hasBeenHit, true)) return;
    Events::AUDIO_PLAY_FROM_COLLECTION.FireEvent("impact", false);
    Events::AUDIO_PLAY_FROM_COLLECTION.FireEvent("grunt", true);
}

void TrapFireHazmatData::Describe(Schema<TrapFireHazmatData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("colliderScript", &TrapFireHazmatData::colliderScript);
    schema.Method("CharacterBored", &TrapFireHazmatData::CharacterBored);
    schema.Method("CharacterFlameThrower", &TrapFireHazmatData::CharacterFlameThrower);
}

void TrapFireHazmatData::SetOff() {
    colliderScript->KillRagdoll();
    Events::EMPLOYEE_HIT.FireEvent();
}

void TrapFireParticlesHelper::Describe(Schema<TrapFireParticlesHelper>& schema) {
    schema.Required("HazmatHelper", &TrapFireParticlesHelper::HazmatHelper);
}

void TrapFireParticlesHelper::OnParticleCollision(Object& other) {
    // `IgniteRunner` acts as well as answers, so the runner test has to stand before it. A flame
    // on a runner already burning brings no cheer.
    if (IsRunner(other) && IgniteRunner(GetScene(), EntityTrap::EntityTrapType::FireHazmatEnemy)) {
        HazmatHelper->PlayerHitDance();
    }
}

void TrapTanningBedData::SetOff() {
    // Only a fire this bed has just lit turns blue; one from another source keeps its colour.
    if (const auto fire = IgniteRunner(GetScene(), EntityTrap::EntityTrapType::TanningBed))
        fire->SetIsBlueFire();
}

void TrapTanningBedLaserHelper::Describe(Schema<TrapTanningBedLaserHelper>& schema) {
    schema.Required("characterFire", &TrapTanningBedLaserHelper::characterFire);
}

void TrapTanningBedLaserHelper::OnTriggerEnter(const Contact& contact) {
    // Testing for the runner first keeps other objects from spending the lamp.
    if (!IsRunner(contact.other) || std::exchange(_isSpent, true)) return;
    Object& runner = contact.other.Root();
    // Flames from the same template are recognised by the prototype's name, so a runner that has
    // them gets no second set. The lamp is spent in that case too.
    if (!runner.Find(characterFire->Prototype().name)) HangFlames(characterFire, runner);
}

}  // namespace klomb
