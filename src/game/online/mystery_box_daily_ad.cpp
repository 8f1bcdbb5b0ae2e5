/*
 * Carries the daily offer from the lobby to the break room. The interceptor's press opens the
 * panel and sets _isPrompting, by which the two event hooks know that an offer is under way.
 * Watching fires AD_BEGIN; a rewarded AD_END fires GIVE_REWARD, and REWARD_EXIT closes the round.
 * Refusal, an unrewarded ad and the reward's exit all end in mbSectionButton's click.
 */
#include "game/online/mystery_box_daily_ad.h"

#include "engine/ui/button.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/online/ad_controller.h"

namespace klomb {

void MysteryBoxDailyAd::Describe(Schema<MysteryBoxDailyAd>& schema) {
    schema.Field("testDailyAds", &MysteryBoxDailyAd::testDailyAds);
    schema.Required("dailyAdBannerObj", &MysteryBoxDailyAd::dailyAdBannerObj);
    schema.Required("buttonInterceptor", &MysteryBoxDailyAd::buttonInterceptor);
    schema.Required("panelGift", &MysteryBoxDailyAd::panelGift);
    schema.Required("bonusReward", &MysteryBoxDailyAd::bonusReward);
    schema.Required("mbSectionButton", &MysteryBoxDailyAd::mbSectionButton);
    schema.Method("CheckDailyAdPrompt", &MysteryBoxDailyAd::CheckDailyAdPrompt);
    schema.Method("DailyInterceptButtonPressed", &MysteryBoxDailyAd::DailyInterceptButtonPressed);
    schema.Method("WatchAdButtonPressed", &MysteryBoxDailyAd::WatchAdButtonPressed);
    schema.Method("NoThanksButtonPressed", &MysteryBoxDailyAd::NoThanksButtonPressed);
}

void MysteryBoxDailyAd::OnEnable() {
    Listen(Events::AD_END, this, &MysteryBoxDailyAd::AdEndHook);
    Listen(Events::REWARD_EXIT, this, &MysteryBoxDailyAd::RewardEndHook);
}

void MysteryBoxDailyAd::Start() {
    _adCont = GetScene().Find<AdController>(objects::kAdController);
}

void MysteryBoxDailyAd::CheckDailyAdPrompt() {
    const bool due = !Store().GetHasWatchedDailyAd() || testDailyAds;
    // The test switch lifts only the daily limit; the tutorial flag is needed either way.
    const bool show = due && Store().GetTutorialMBPrompted();
    dailyAdBannerObj->SetActive(show);
    buttonInterceptor->SetActive(show);
}

void MysteryBoxDailyAd::DailyInterceptButtonPressed() {
    _isPrompting = true;
    panelGift->SetActive(true);
}

void MysteryBoxDailyAd::WatchAdButtonPressed() {
    // Set before the event that begins the ad, since AdEndHook grants the box only for this
    // source.
    _adCont->SetAdSource(AdSource::DailyAdBox);
    Events::AD_BEGIN.FireEvent();
}

void MysteryBoxDailyAd::NoThanksButtonPressed() {
    _isPrompting = false;
    panelGift->SetActive(false);
    // Runs the handlers of the button that the interceptor covers.
    mbSectionButton->onClick.Run();
}

void MysteryBoxDailyAd::AdEndHook(bool isRewarded, AdSource source) {
    if (!_isPrompting) return;
    // Comes before the source's test: while the offer is open, an unrewarded end counts as a
    // refusal whatever its source.
    if (!isRewarded) return NoThanksButtonPressed();
    if (source != AdSource::DailyAdBox) return;
    // Still prompting: closing the reward screen takes the player on to the break room.
    Store().SaveHasWatchedDailyAd(true);
    bonusReward->SetActive(true);
    panelGift->SetActive(false);
    dailyAdBannerObj->SetActive(false);
    buttonInterceptor->SetActive(false);
    Events::GIVE_REWARD.FireEvent(RewardType::MysteryBox, "1");
}

void MysteryBoxDailyAd::RewardEndHook(bool /*fromBox*/) {
    // Read and cleared in one step, so one offer leads on once, and reward screens opened without
    // it are passed over.
    if (!std::exchange(_isPrompting, false)) return;
    mbSectionButton->onClick.Run();
}

}  // namespace klomb
