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
#include "game/frontend/rewards/gift_trigger.h"
#include "game/frontend/rewards/mystery_box_controller.h"
#include "game/frontend/rewards/mystery_box_reward.h"
#include "game/frontend/rewards/reward_panel.h"

namespace klomb {
namespace {

constexpr int kNoGift = 3;                 ///< the saved rarity while no gift waits unopened
constexpr float kGiftFallSeconds = 0.42f;  ///< from its creation until it hits the floor

}  // namespace

void MysteryBoxSpawner::Describe(Schema<MysteryBoxSpawner>& schema) {
    using Self = MysteryBoxSpawner;
    schema.Field("rewardDelayAfterOpen", &Self::rewardDelayAfterOpen);
    schema.Required("rewardPanel", &Self::rewardPanel);
    schema.Field("giftAreaButton", &Self::giftAreaButton);
    schema.Field("cameraAnimator", &Self::cameraAnimator);
    schema.Field("giftPanelAnimator", &Self::giftPanelAnimator);
    schema.Field("tappingZoneButton", &Self::tappingZoneButton);
    schema.Field("dropZone", &Self::dropZone);
    schema.Field("notEnoughGemsPanel", &Self::notEnoughGemsPanel);
    schema.Field("giftTemplates", &Self::giftTemplates);
    schema.Field("giftSpawnLocation", &Self::giftSpawnLocation);
    schema.Method("PurchaseMBButtonPressed", &Self::PurchaseMBButtonPressed);
    schema.Method("SpawnMysteryBoxGift", &Self::SpawnMysteryBoxGift);
    schema.Method("GiftTapped", &Self::GiftTapped);
    schema.Method("EnterGiftArea", &Self::EnterGiftArea);
    schema.Method("ExitGiftArea", &Self::ExitGiftArea);
    schema.Method("SetCanTap", &Self::SetCanTap);
    schema.Method("GoReward", &Self::GoReward);
    schema.Method("GiftLand", &Self::GiftLand);
    schema.Method("GiftTriggerTap", &Self::GiftTriggerTap);
    schema.Method("EnableGiftAreaButton", &Self::EnableGiftAreaButton);
}

LightingController& MysteryBoxSpawner::Lighting() const {
    return *GetScene().Find<LightingController>(objects::kLighting);
}

void MysteryBoxSpawner::OnEnable() {
    Listen(Events::REWARD_EXIT, this, &MysteryBoxSpawner::OnRewardExited);
}

void MysteryBoxSpawner::PurchaseMBButtonPressed() {
    if (!Owner().Get<MysteryBoxController>()->GetDoesHaveEnoughGemsForMB()) {
        if (notEnoughGemsPanel) notEnoughGemsPanel->SetActive(true);
        return;
    }
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("Purchase");
    Events::GEMS_COLLECTED.FireEvent(-Tuning().mysteryBoxGemsCost, -1);
    Events::MYSTERY_BOXES_COLLECTED.FireEvent(1);
    PlaySound("buyMBGems");
}

void MysteryBoxSpawner::SpawnMysteryBoxGift() {
    if (_giftOut || Store().GetCurrentMysteryBoxes() <= 0) return;  // one gift, from a box held
    MysteryBoxReward& draw = *Owner().Get<MysteryBoxReward>();
    const int cached = Store().GetCurrentSpawnedMBCache();
    if (cached >= 0 && cached < kNoGift) {
        _currentGiftRarity = cached;
        draw.StageMysteryBoxRewardOfRarity(cached);
    } else {
        _currentGiftRarity = draw.StageMysteryBoxReward();
    }
    const Vec2 range =
        std::array{Tuning().tapsToOpenCommon, Tuning().tapsToOpenRare, Tuning().tapsToOpenLegendary}
            .at(static_cast<size_t>(_currentGiftRarity));
    _tapsToOpenRemaining = Rng().Int(static_cast<int>(range.x), static_cast<int>(range.y));
    _tapsCounting = 0;
    _giftOut = true;
    if (giftSpawnLocation && static_cast<size_t>(_currentGiftRarity) < giftTemplates.size()) {
        _spawnedGiftObject =
            GetScene().Spawn(giftTemplates[static_cast<size_t>(_currentGiftRarity)],
                             giftSpawnLocation->Position(), giftSpawnLocation->Rotation());
        _giftObjectAnimator = _spawnedGiftObject->Get<Animator>();
        if (_giftObjectAnimator) _giftObjectAnimator->Play("Drop");
    }
    PlaySound("spawnGift");
    SetBackKeyState(GetScene(), "none");
    Store().SaveSpawnedMBCache(_currentGiftRarity);
    CallAfter("SetCanTap", 1.0f);
    CallAfter("GiftLand", kGiftFallSeconds);
    Lighting().GiftDropLighting();
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("TapIn");
    if (cameraAnimator) cameraAnimator->SetTrigger("GiftDrop");
    if (dropZone) dropZone->SetActive(false);
    if (tappingZoneButton) tappingZoneButton->SetActive(true);
}

void MysteryBoxSpawner::GiftLand() {
    PlaySound("giftLand");
    Events::AUDIO_TALLY_BEGIN.FireEvent("drumroll");
    Events::AUDIO_DUCK_MUSIC.FireEvent(true);
}

void MysteryBoxSpawner::SetCanTap() {
    _canTapGift = _giftOut;
}

void MysteryBoxSpawner::GiftTapped() {
    if (!_canTapGift) return;
    if (_tapsToOpenRemaining <= 0) {
        OpenGift();
        return;
    }
    Events::AUDIO_PLAY_SOUNDEFFECT_PITCH.FireEvent("giftTapInc", 0.5f + 0.15f * _tapsCounting);
    PlaySound("tapGift");
    GiftTriggerTap();
    if (cameraAnimator) cameraAnimator->SetTrigger(Rng().Chance(0.5f) ? "GiftTap" : "GiftTap02");
    if (_giftObjectAnimator) {
        const float draw = Rng().Value();
        _giftObjectAnimator->Play(draw < 0.33f ? "Tap" : draw < 0.66f ? "Tap02" : "Tap03");
    }
    ++_tapsCounting;
    --_tapsToOpenRemaining;
}

void MysteryBoxSpawner::OpenGift() {
    PlaySound("openGift");
    Events::AUDIO_TALLY_END.FireEvent("drumroll");
    Events::AUDIO_DUCK_MUSIC.FireEvent(false);
    GetScene().Find<CameraShake>(objects::kCameraHolder)->Shake();
    rewardPanel->SetIsFromMysteryBox(true);
    _canTapGift = false;
    Store().SaveMysteryBoxOpened();
    Events::MYSTERY_BOX_OPENED.FireEvent();
    if (tappingZoneButton) tappingZoneButton->SetActive(false);
    Store().SaveSpawnedMBCache(kNoGift);
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("TapOut");
    if (_giftObjectAnimator) _giftObjectAnimator->Play("Open");
    if (cameraAnimator) cameraAnimator->SetTrigger("GiftOpen");
    switch (_currentGiftRarity) {
        case 2: Lighting().LegendaryGiftOpen(); break;
        case 1: Lighting().RareGiftOpen(); break;
        default: Lighting().CommonGiftOpen(); break;
    }
    for (const float delay : {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) CallAfter("GiftTriggerTap", delay);
    CallAfter("GoReward", rewardDelayAfterOpen);
}

void MysteryBoxSpawner::GiftTriggerTap() {
    if (!_spawnedGiftObject) return;
    if (const Ref<GiftTrigger> gift = _spawnedGiftObject->Get<GiftTrigger>()) gift->TapGift();
}

void MysteryBoxSpawner::GoReward() {
    Owner().Get<MysteryBoxReward>()->TriggerGiftReward();
}

void MysteryBoxSpawner::OnRewardExited(bool fromMysteryBox) {
    if (!fromMysteryBox) return;
    _giftOut = false;
    Lighting().MainLighting();
    if (cameraAnimator) cameraAnimator->SetTrigger("GiftOpenReturn");
    if (_spawnedGiftObject) _spawnedGiftObject->Destroy();
    _spawnedGiftObject = nullptr;
    _giftObjectAnimator = nullptr;
    if (dropZone) dropZone->SetActive(true);
    if (tappingZoneButton) tappingZoneButton->SetActive(false);
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("In");
}

void MysteryBoxSpawner::EnterGiftArea() {
    if (giftAreaButton) giftAreaButton->interactable = false;
    SetBackKeyState(GetScene(), "mbMain");
}

void MysteryBoxSpawner::ExitGiftArea() {
    if (giftPanelAnimator) giftPanelAnimator->SetTrigger("Out");
    if (cameraAnimator) cameraAnimator->SetTrigger("GiftOut");
    CallAfter("EnableGiftAreaButton", 1.0f);
}

void MysteryBoxSpawner::EnableGiftAreaButton() {
    if (giftAreaButton) giftAreaButton->interactable = true;
}

}  // namespace klomb
