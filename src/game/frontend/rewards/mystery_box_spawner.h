#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Animator;
class Button;
class LightingController;
class RewardPanel;

/// The break room's box opening: buying a box, dropping it, tapping the gift open and handing
/// its prize to the reward screen.
class MysteryBoxSpawner final : public Component {
public:
    float rewardDelayAfterOpen = 1.4f;  ///< seconds from the burst to the reward screen
    Ref<RewardPanel> rewardPanel;
    Ref<Button> giftAreaButton;       ///< the menu's way in
    Ref<Animator> cameraAnimator;     ///< the camera rig
    Ref<Animator> giftPanelAnimator;  ///< the box panel
    Ref<Object> tappingZoneButton;    ///< the full-screen tap target
    Ref<Object> dropZone;             ///< the trunk
    Ref<Object> notEnoughGemsPanel;
    std::vector<Asset<Template>> giftTemplates;  ///< common, rare, legendary
    Ref<Object> giftSpawnLocation;               ///< where the gift lands

    static void Describe(Schema<MysteryBoxSpawner>& schema);
    void OnEnable() override;

    /// Pays for one box with gems, or shows that the wallet is short.
    void PurchaseMBButtonPressed();
    /// A box dropped on the trunk: a gift of the drawn rarity, or of the one that was dropped and
    /// left unopened before the game closed.
    void SpawnMysteryBoxGift();
    /// One tap on the gift; the tap after the drawn number opens it.
    void GiftTapped();
    void EnterGiftArea();
    void ExitGiftArea();

    int GetCurrentGiftRarity() const { return _currentGiftRarity; }
    int GetTapsToOpenRemaining() const { return _tapsToOpenRemaining; }

private:
    void OpenGift();
    void SetCanTap();
    void GiftLand();
    void GiftTriggerTap();
    LightingController& Lighting() const;
    void GoReward();
    void EnableGiftAreaButton();
    void OnRewardExited(bool fromMysteryBox);

    int _currentGiftRarity = 0;  ///< 0 common, 1 rare, 2 legendary
    int _tapsToOpenRemaining = 0;
    int _tapsCounting = 0;
    bool _canTapGift = false;
    bool _giftOut = false;  ///< a gift sits in the room, opened or not
    Ref<Object> _spawnedGiftObject;
    Ref<Animator> _giftObjectAnimator;
};

}  // namespace klomb
