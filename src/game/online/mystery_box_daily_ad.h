#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class AdController;
class Button;

/// A free mystery box once a day, for a video: a banner over the lobby's boxes button, and an
/// invisible button on top of it that opens the offer before the break room.
class MysteryBoxDailyAd final : public Component {
public:
    bool testDailyAds = false;  ///< offer the box even when today's was claimed
    Ref<Object> dailyAdBannerObj;
    Ref<Object> buttonInterceptor;  ///< lies over `mbSectionButton`
    Ref<Object> panelGift;          ///< the offer, with its watch and no-thanks buttons
    Ref<Object> bonusReward;        ///< shown once the box is earned
    Ref<Button> mbSectionButton;    ///< the way into the break room

    static void Describe(Schema<MysteryBoxDailyAd>& schema);
    void OnEnable() override;
    void Start() override;

    /// Shows the banner and the interceptor while today's box is unclaimed, once the player has
    /// been shown what boxes are.
    void CheckDailyAdPrompt();
    void DailyInterceptButtonPressed();
    void WatchAdButtonPressed();
    /// Closes the offer and goes on to the break room.
    void NoThanksButtonPressed();

private:
    void AdEndHook(bool isRewarded, AdSource source);
    void RewardEndHook(bool fromBox);

    Ref<AdController> _adCont;
    bool _isPrompting = false;  ///< the offer was opened and not yet closed
};

}  // namespace klomb
