/*
 * Makes the offer that follows the score roll and pays out its reward. ShowOffer picks a mystery
 * box or more gems, a button press names the source and begins the video, and AdEndHook uses that
 * source to choose the reward.
 */
#include <fmt/format.h>
#include "game/frontend/round/postgame.h"

#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/online/ad_controller.h"

namespace klomb {

void Postgame::ShowOffer() {
    // Both flags are cleared even if only one offer is shown: a due mystery box wins, and the gems
    // offer lapses instead of waiting for a later round.
    const bool offersGems = std::exchange(_doActivateAd, false);
    if (std::exchange(_isTimedGift, false)) {
        mysteryBoxReward->SetActive(true);
    } else if (offersGems) {
        EnableAdUI();
    }
}

void Postgame::EnableAdUI() {
    watchAdButton->SetActive(true);
    _backButton->SetMenuState("bonGems");
    doubleGemsTitleText->text =
        _hatEffect == SpecialEffect::TripleAdGems ? "TRIPLE YOUR GEMS?" : "DOUBLE YOUR GEMS?";
    gemsAdAmountText->text = fmt::format("+{}", BonusGems());
    _didIgnoreAd = true;
    Store().SaveAdPrompted();
}

// This is the extra on top of what the round gave. With 40 gems it is 40, making 80, or 80 with
// the tripling hat, making 120.
int Postgame::BonusGems() const {
    const int gems = _gemsController->GetCurrentRoundGems();
    return _hatEffect == SpecialEffect::TripleAdGems ? 2 * gems : gems;
}

void Postgame::WatchAdButtonPressed(int source) {
    _didIgnoreAd = false;
    _adCont->SetAdSource(source == 1 ? AdSource::PostgameGiftReward : AdSource::PostgameGemsBonus);
    Events::AD_BEGIN.FireEvent();
}

void Postgame::AdEndHook(bool rewarded, AdSource source) {
    if (!rewarded) {
        adSkippedPanel->SetActive(true);
    } else if (source == AdSource::PostgameGiftReward) {
        mysteryBoxReward->SetActive(false);
        bonusReward->SetActive(true);
        Events::GIVE_REWARD.FireEvent(RewardType::MysteryBox, "1");
    } else if (source == AdSource::PostgameGemsBonus) {
        bonusReward->SetActive(true);
        Events::GIVE_REWARD.FireEvent(RewardType::Gems,
                                      fmt::format("{},{}", BonusGems(), gem_source::kAd));
        DisableAdUI();
    }
}

void Postgame::ExitPostgameScreen() {
    // Still set only if the gems offer was shown and no video was started from this screen.
    // Clearing it here records an ignored offer once.
    if (std::exchange(_didIgnoreAd, false)) Store().SaveAdInstance(SaveDataController::kAdIgnored);
}

}  // namespace klomb
