/*
 * Runs the break room from buying a box to the reset after its reward. Dropping a gift stages the
 * prize and saves its rarity, then taps count down until one opens it, and after a delay the
 * staged prize goes to the reward screen. The box is not spent by the drop, so a gift left
 * unopened can be dropped again with the same rarity. The spawned gift reference guards the whole
 * cycle: while it is set no other gift drops, and ResetBreakRoom clears it.
 */
#include "game/frontend/rewards/mystery_box_spawner.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/character/camera/camera_shake.h"
#include "game/character/camera/lighting_controller.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/rewards/gift_section_scene_helper.h"
#include "game/frontend/rewards/gift_trigger.h"
#include "game/frontend/rewards/mystery_box_controller.h"
#include "game/frontend/rewards/mystery_box_reward.h"
#include "game/frontend/rewards/reward_panel.h"

namespace klomb {
namespace {

constexpr int kNoGift = 3;  ///< the saved rarity while no gift waits unopened
// The camera leaves the room through its door within half a second; then it may go.
constexpr float kRoomOutOfSightSeconds = 0.49f;
// Longer than the wait above, so the button comes back only after the room has been switched off.
constexpr float kRoomLeftSeconds = 1.0f;
constexpr float kTapsAllowedAfterSeconds = 1.0f;

/// The camera's jolt for a tap: one of five, evenly.
std::string_view TapJolt(float draw) {
    constexpr std::array<std::string_view, 5> kJolts{"GiftTap", "GiftTap02", "GiftTap03",
                                                     "GiftTap04", "GiftTap05"};
    // A draw of 0.45 gives index 2, "GiftTap03". The cap covers a draw of exactly 1, which would
    // give index 5, past the end.
    return kJolts[std::min(static_cast<size_t>(draw / 0.2f), kJolts.size() - 1)];
}

}  // namespace

void MysteryBoxSpawner::Describe(Schema<MysteryBoxSpawner>& schema) {
    using Self = MysteryBoxSpawner;
    schema.Field("rewardDelayAfterOpen", &Self::rewardDelayAfterOpen);
    schema.Required("rewardPanel", &Self::rewardPanel);
    schema.Field("giftAreaButton", &Self::giftAreaButton);
    schema.Field("cameraAnimator", &Self::cameraAnimator);
    schema.Field("startPanelAnimator", &Self::startPanelAnimator);
    schema.Field("giftPanelAnimator", &Self::giftPanelAnimator);
    schema.Field("tappingZoneButton", &Self::tappingZoneButton);
    schema.Field("dropZone", &Self::dropZone);
    schema.Field("notEnoughGemsPanel", &Self::notEnoughGemsPanel);
    schema.Field("giftTemplates", &Self::giftTemplates);
    schema.Required("giftSpawnLocation", &Self::giftSpawnLocation);
    schema.Required("breakRoomTransform", &Self::breakRoomTransform);
    schema.Field("breakRoomScenes", &Self::breakRoomScenes);
    schema.Method("PurchaseMBButtonPressed", &Self::PurchaseMBButtonPressed);
    schema.Method("SpawnMysteryBoxGift", &Self::SpawnMysteryBoxGift);
    schema.Method("GiftTapped", &Self::GiftTapped);
    schema.Method("EnterGiftArea", &Self::EnterGiftArea);
    schema.Method("ExitGiftArea", &Self::ExitGiftArea);
    // CallAfter uses these registered names as strings, here and in the four methods
    // GiftTriggerTap, GoReward, DeactivateObject and DisableBreakRoom, so a rename has to reach
    // both places.
    schema.Method("SetCanTap", &Self::SetCanTap);
    schema.Method("GiftTriggerTap", &Self::GiftTriggerTap);
    schema.Method("GoReward", &Self::GoReward);
    schema.Method("DeactivateObject", &Self::DeactivateObject);
    schema.Method("DisableBreakRoom", &Self::DisableBreakRoom);
}

void MysteryBoxSpawner::OnEnable() {
    Listen(Events::REWARD_EXIT, this, &MysteryBoxSpawner::OnRewardExited);
}

void MysteryBoxSpawner::Start() {
    _reward = Owner().Get<MysteryBoxReward>();
    _lighting = GetScene().Find<LightingController>(objects::kLighting);
    _cameraShake = GetScene().Find<CameraShake>(objects::kCameraHolder);
}

void MysteryBoxSpawner::PurchaseMBButtonPressed() {
    // The wallet is tested against the same tuning price that is taken below.
    if (!Owner().Get<MysteryBoxController>()->GetDoesHaveEnoughGemsForMB()) {
        if (notEnoughGemsPanel) notEnoughGemsPanel->SetActive(true);
        return;
    }
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("Purchase");
    // A negative amount is a spending: GemsController saves it and shows the lower balance at
    // once, without a roll.
    Events::GEMS_COLLECTED.FireEvent(-Tuning().mysteryBoxGemsCost, -1);
    Events::MYSTERY_BOXES_COLLECTED.FireEvent(1);
    PlaySound("buyMBGems");
}

void MysteryBoxSpawner::EnterGiftArea() {
    BuildBreakRoom();
    // Stays off until DisableBreakRoom, so the area can't be entered again while the camera is
    // still leaving.
    if (giftAreaButton) giftAreaButton->interactable = false;
}

void MysteryBoxSpawner::BuildBreakRoom() {
    // The old room goes first, with its furniture already thrown about, and both references are
    // cleared before the early return. With no rooms to choose from they stay null, and taps and
    // the burst simply skip the room.
    if (_breakRoomScene) _breakRoomScene->Destroy();
    _breakRoomScene = nullptr;
    _giftSectionHelper = nullptr;
    if (breakRoomScenes.empty()) return;
    const size_t pick = static_cast<size_t>(Rng().Int(0, static_cast<int>(breakRoomScenes.size())));
    _breakRoomScene = GetScene().Spawn(breakRoomScenes[pick], *breakRoomTransform);
    _giftSectionHelper = _breakRoomScene->Get<GiftSectionSceneHelper>();
}

void MysteryBoxSpawner::ExitGiftArea() {
    if (cameraAnimator) cameraAnimator->SetTrigger("GiftOut");
    if (startPanelAnimator) startPanelAnimator->Play("In");
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("Out");
    // Two timers: the first hides the room once it is out of sight, the second hides it again and
    // gives the button back.
    CallAfter("DeactivateObject", kRoomOutOfSightSeconds);
    CallAfter("DisableBreakRoom", kRoomLeftSeconds);
}

void MysteryBoxSpawner::DeactivateObject() {
    breakRoomTransform->SetActive(false);
}

void MysteryBoxSpawner::DisableBreakRoom() {
    breakRoomTransform->SetActive(false);
    if (giftAreaButton) giftAreaButton->interactable = true;
}

void MysteryBoxSpawner::SpawnMysteryBoxGift() {
    // One gift at a time, and only from a box held.
    if (_spawnedGiftObject || Store().GetCurrentMysteryBoxes() <= 0) return;
    const int cached = Store().GetCurrentSpawnedMBCache();
    // 0 to 2 is a gift that was dropped but not spent, whose rarity must be kept; 3 means none is
    // waiting, so a fresh prize is drawn.
    if (cached >= 0 && cached < kNoGift) {
        _currentGiftRarity = cached;
        _reward->StageMysteryBoxRewardOfRarity(cached);
    } else {
        _currentGiftRarity = _reward->StageMysteryBoxReward();
    }
    const Vec2 range =
        std::array{Tuning().tapsToOpenCommon, Tuning().tapsToOpenRare, Tuning().tapsToOpenLegendary}
            .at(static_cast<size_t>(_currentGiftRarity));
    // The upper bound is left out, so a range of 3 to 6 gives 3, 4 or 5. These taps only jolt the
    // gift and the next one opens it: with 3, the fourth tap opens.
    _tapsToOpenRemaining = Rng().Int(static_cast<int>(range.x), static_cast<int>(range.y));
    _tapsCounting = 0;
    // A rarity without a template spawns nothing, and the tests for a gift further on allow for
    // that.
    if (static_cast<size_t>(_currentGiftRarity) < giftTemplates.size()) {
        _spawnedGiftObject =
            GetScene().Spawn(giftTemplates[static_cast<size_t>(_currentGiftRarity)],
                             giftSpawnLocation->Position(), giftSpawnLocation->Rotation());
    }
    PlaySound("spawnGift");
    SetBackKeyState(GetScene(), "none");
    // Saved as soon as the gift drops, so that closing the game can't be used to draw a different
    // rarity.
    Store().SaveSpawnedMBCache(_currentGiftRarity);
    // Taps are ignored for the first second after the drop.
    CallAfter("SetCanTap", kTapsAllowedAfterSeconds);

    _lighting->GiftDropLighting();
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("TapIn");
    if (cameraAnimator) cameraAnimator->SetTrigger("GiftDrop");
    _giftObjectAnimator = _spawnedGiftObject ? _spawnedGiftObject->Get<Animator>() : nullptr;
    if (tappingZoneButton) tappingZoneButton->SetActive(true);
}

void MysteryBoxSpawner::SetCanTap() {
    // Looks again when the timer ends, since there may be no gift to tap.
    _canTapGift = bool(_spawnedGiftObject);
}

void MysteryBoxSpawner::GiftTapped() {
    if (!_canTapGift) return;
    // Tested before counting down, so the tap that opens the gift plays no jolt and sticks in no
    // blade by itself.
    if (_tapsToOpenRemaining <= 0) {
        OpenGift();
        return;
    }
    // The pitch climbs with each tap. The count goes up only further down, so the first tap plays
    // at 0.5, the second at 0.65 and the third at 0.8.
    Events::AUDIO_PLAY_SOUNDEFFECT_PITCH.FireEvent("giftTapInc", 0.5f + 0.15f * _tapsCounting);
    PlaySound("tapGift");
    GiftTriggerTap();
    if (cameraAnimator) cameraAnimator->SetTrigger(TapJolt(Rng().Value()));
    if (_giftSectionHelper) _giftSectionHelper->HitObjects();
    if (_giftObjectAnimator) {
        const float draw = Rng().Value();
        // One of three wobbles, each about a third of the time.
        _giftObjectAnimator->SetTrigger(draw < 0.33f ? "Tap" : draw < 0.66f ? "Tap02" : "Tap03");
    }
    ++_tapsCounting;
    --_tapsToOpenRemaining;
}

void MysteryBoxSpawner::OpenGift() {
    PlaySound("openGift");
    // Ends the drumroll, and below it the lowered music, that GiftTrigger::GiftLand began.
    Events::AUDIO_TALLY_END.FireEvent("drumroll");
    Events::AUDIO_DUCK_MUSIC.FireEvent(false);
    _cameraShake->Shake();
    rewardPanel->SetIsFromMysteryBox(true);
    // From here further taps do nothing, so a gift opens once.
    _canTapGift = false;
    Store().SaveMysteryBoxOpened();
    Events::MYSTERY_BOX_OPENED.FireEvent();
    // Five more blades, a tenth of a second apart; the gift ignores those for which it has no spot
    // left.
    for (const float delay : {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) CallAfter("GiftTriggerTap", delay);
    if (tappingZoneButton) tappingZoneButton->SetActive(false);
    if (_giftSectionHelper) _giftSectionHelper->Shockwave();
    if (_spawnedGiftObject) {
        if (const Ref<GiftTrigger> gift = _spawnedGiftObject->Get<GiftTrigger>()) gift->OpenGift();
    }
    if (_giftObjectAnimator) _giftObjectAnimator->SetTrigger("Open");
    if (cameraAnimator) cameraAnimator->SetTrigger("GiftOpen");
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("TapOut");
    switch (_currentGiftRarity) {
        case 2: _lighting->LegendaryGiftOpen(); break;
        case 1: _lighting->RareGiftOpen(); break;
        // Common gifts, rarity 0, are lit here.
        default: _lighting->CommonGiftOpen(); break;
    }
    // The prize was settled when the gift dropped; the delay only leaves time for the burst before
    // it is shown.
    CallAfter("GoReward", rewardDelayAfterOpen);
}

void MysteryBoxSpawner::GiftTriggerTap() {
    // Timed calls can arrive after the gift has been destroyed, so it is tested each time.
    if (!_spawnedGiftObject) return;
    if (const Ref<GiftTrigger> gift = _spawnedGiftObject->Get<GiftTrigger>()) gift->TapGift();
}

void MysteryBoxSpawner::SpendOpenedBox() {
    // Taking the box and clearing the saved rarity belong together. With the rarity left in place,
    // the next box would be drawn as if it were this gift again.
    Events::MYSTERY_BOXES_COLLECTED.FireEvent(-1);
    Store().SaveSpawnedMBCache(kNoGift);
}

void MysteryBoxSpawner::GoReward() {
    _reward->TriggerGiftReward();
}

void MysteryBoxSpawner::OnRewardExited(bool fromMysteryBox) {
    // Rewards from elsewhere end with the same event and must leave the room alone.
    if (fromMysteryBox) ResetBreakRoom();
}

void MysteryBoxSpawner::ResetBreakRoom() {
    if (cameraAnimator) cameraAnimator->SetTrigger("GiftOpenReturn");
    _lighting->MainLighting();
    // A new room replaces the wrecked one, and its staff and furniture are standing again.
    BuildBreakRoom();
    if (_spawnedGiftObject) _spawnedGiftObject->Destroy();
    // Clearing this lets SpawnMysteryBoxGift drop the next gift; the animator belonged to the old
    // one and goes with it.
    _spawnedGiftObject = nullptr;
    _giftObjectAnimator = nullptr;
    if (dropZone) dropZone->SetActive(true);
    if (tappingZoneButton) tappingZoneButton->SetActive(false);
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("In");
}

}  // namespace klomb
