#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Animator;
class Button;
class CameraShake;
class GiftSectionSceneHelper;
class LightingController;
class MysteryBoxReward;
class RewardPanel;

/// The break room behind the lobby, where boxes are opened: buying one, building the room,
/// dropping a box on the trunk, tapping the gift open and handing its prize to the reward screen.
class MysteryBoxSpawner final : public Component {
public:
    float rewardDelayAfterOpen = 1.4f;  ///< seconds from the burst to the reward screen
    Ref<RewardPanel> rewardPanel;
    Ref<Button> giftAreaButton;        ///< the menu's way in
    Ref<Animator> cameraAnimator;      ///< the camera rig
    Ref<Animator> startPanelAnimator;  ///< the menu
    Ref<Animator> giftPanelAnimator;   ///< the box panel
    Ref<Object> tappingZoneButton;     ///< the full-screen tap target
    Ref<Object> dropZone;              ///< the trunk's
    Ref<Object> notEnoughGemsPanel;
    std::vector<Asset<Template>> giftTemplates;    ///< common, rare, legendary
    Ref<Object> giftSpawnLocation;                 ///< where the gift falls from
    Ref<Object> breakRoomTransform;                ///< the holder of the room
    std::vector<Asset<Template>> breakRoomScenes;  ///< one is drawn for each opening

    static void Describe(Schema<MysteryBoxSpawner>& schema);
    void OnEnable() override;
    void Start() override;

    /// Pays for one box with gems, or shows that the wallet is short.
    void PurchaseMBButtonPressed();
    /// A box dropped on the trunk: a gift of the drawn rarity, or of the one that was dropped and
    /// left unopened before the game closed.
    void SpawnMysteryBoxGift();
    /// One tap on the gift; the tap after the drawn number opens it.
    void GiftTapped();
    /// A new room to open a box in; the way in waits until the room is left.
    void EnterGiftArea();
    /// Back to the menu; the room is put away once the camera has left it.
    void ExitGiftArea();
    /// The opened gift's box is used up in the frame its prize is granted: until then a game that
    /// is closed keeps the box, and brings the gift back with its rarity.
    void SpendOpenedBox();

    int GetCurrentGiftRarity() const { return _currentGiftRarity; }
    int GetTapsToOpenRemaining() const { return _tapsToOpenRemaining; }
    Ref<Object> GetBreakRoom() const { return _breakRoomScene; }
    Ref<Object> GetSpawnedGift() const { return _spawnedGiftObject; }

private:
    void BuildBreakRoom();
    void OpenGift();
    void SetCanTap();
    void GiftTriggerTap();
    void GoReward();
    void DeactivateObject();
    void DisableBreakRoom();
    void OnRewardExited(bool fromMysteryBox);
    void ResetBreakRoom();

    Ref<MysteryBoxReward> _reward;
    Ref<LightingController> _lighting;
    Ref<CameraShake> _cameraShake;
    Ref<Object> _breakRoomScene;
    Ref<GiftSectionSceneHelper> _giftSectionHelper;
    Ref<Object> _spawnedGiftObject;
    Ref<Animator> _giftObjectAnimator;
    int _currentGiftRarity = 0;  ///< 0 common, 1 rare, 2 legendary
    int _tapsToOpenRemaining = 0;
    int _tapsCounting = 0;
    bool _canTapGift = false;
};

}  // namespace klomb
