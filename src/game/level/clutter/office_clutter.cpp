/*
 * Gives office furniture and decorations their own reactions to the runner. Clutter derived from
 * ClutterBehaviour answers its first hit through OnHit, with effects that reach the save data, the
 * missions or the runner's state. Balloons and screens instead make a random choice in Start, and
 * the interceptor listens for contacts by itself.
 */
#include "game/level/clutter/office_clutter.h"

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/emitter.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/level/traps/trap_behaviour.h"

namespace klomb {

void ClutterWaterCoolerData::Describe(Schema<ClutterWaterCoolerData>& schema) {
    schema.Inherit<ClutterBehaviour>();
    schema.Required("particleWaterTrail", &ClutterWaterCoolerData::particleWaterTrail);
    schema.Required("particleCoolerFx", &ClutterWaterCoolerData::particleCoolerFx);
    schema.Required("tankObject", &ClutterWaterCoolerData::tankObject);
}

void ClutterWaterCoolerData::Initialize() {
    _charLoader = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
}

void ClutterWaterCoolerData::OnHit() {
    StartSequence(Burst());
    PlaySound("waterCooler");
    // The burst and its sound are already under way, so a scene without a character loader loses
    // only the dousing.
    if (!_charLoader) return;
    const Ref<CharacterMotor> motor = _charLoader->GetCurrentCharacterMotor();
    // Only fire is cleared; a runner under another effector keeps it.
    if (motor && motor->GetCurrentCharacterEffector() == CharacterEffector::Fire)
        Events::APPLY_CHARACTER_EFFECTOR.FireEvent(CharacterEffector::None);
}

// The tank goes last, about 0.01 s after the hit, once the splash has started and the trickle has
// stopped.
Sequence ClutterWaterCoolerData::Burst() {
    co_await Seconds(0.01f);
    particleCoolerFx->Play();
    particleWaterTrail->Stop();
    tankObject->Destroy();
}

void ClutterPartyBannerData::OnHit() {
    Store().SaveOfficePartyCrashed();
    // The crash is saved first, so it counts even where there is no mission controller to tell.
    if (const Ref<MissionController> missions = Missions(GetScene())) {
        missions->OnMiscTrigger("OfficePartyCrashed");
    }
}

void ClutterBalloonData::Describe(Schema<ClutterBalloonData>& schema) {
    schema.Inherit<ClutterBehaviour>();
    schema.Field("BalloonColors", &ClutterBalloonData::BalloonColors);
    schema.Required("BalloonObject", &ClutterBalloonData::BalloonObject);
}

void ClutterBalloonData::Validate(const Json& where, const Reader&) const {
    // Start draws an index from 0 to 2, so fewer than three colours could fail there, and a fourth
    // would never be drawn.
    if (BalloonColors.size() < 3) where.Fail("BalloonColors needs three colours");
}

void ClutterBalloonData::Start() {
    BalloonColorSeed = Rng().Int(0, 3);
    if (const Ref<Animator> bob = Owner().Get<Animator>()) bob->Restart(Rng().Range(0, 1));
    BalloonObject->color = BalloonColors.at(BalloonColorSeed);
}

void ClutterScreenHelper::Describe(Schema<ClutterScreenHelper>& schema) {
    schema.Field("screenOptions", &ClutterScreenHelper::screenOptions);
}

void ClutterScreenHelper::Start() {
    // Only switches a screen on, so the others must already be off; with an empty list nothing is
    // shown.
    if (!screenOptions.empty()) Rng().Pick(screenOptions)->SetActive(true);
}

void ClutterCollisionInterceptor::OnTriggerEnter(const Contact& contact) {
    // The runner test comes first, so that another body passing through does not use up the single
    // rattle.
    if (IsRunner(contact.other) && !std::exchange(_hasCollided, true))
        Events::AUDIO_PLAY_FROM_COLLECTION.FireEvent("clutter", true);
}

}  // namespace klomb
