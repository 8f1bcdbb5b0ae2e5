/*
 * Leads from a death to the tally. A death prepares the score sheet and starts a sequence that
 * waits for a tap; the tap, or a forced end, goes through EndGame, which either hands over to the
 * continue offer or ends the round. EndRound then fires the events that save the record and fill
 * the sheet. The flags for waiting, continuing and scoring keep these steps from running twice,
 * and a round reset prepares the scoring flag for the next round.
 */
#include "game/frontend/round/postgame.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/round/continue_round_manager.h"
#include "game/frontend/round/rank_controller.h"
#include "game/frontend/round/score.h"
#include "game/online/ad_controller.h"

namespace klomb {

namespace {

// Seconds after the death. The first keeps a late tap for a jump from skipping the death.
constexpr float kTapsCountFrom = 0.8f;
constexpr float kPromptFrom = 3;

}  // namespace

void Postgame::Describe(Schema<Postgame>& schema) {
    schema.Required("continuePromptText", &Postgame::continuePromptText);
    schema.Required("gameOverPanel", &Postgame::gameOverPanel);
    schema.Required("highScoreAnimator", &Postgame::highScoreAnimator);
    schema.Required("roundScoreText", &Postgame::roundScoreText);
    schema.Required("skinHighScoreText", &Postgame::skinHighScoreText);
    schema.Required("currentSkinNameText", &Postgame::currentSkinNameText);
    schema.Required("currentSkinIcon", &Postgame::currentSkinIcon);
    schema.Required("skinCumulativeScoreText", &Postgame::skinCumulativeScoreText);
    schema.Required("pointsToNextRankSlider", &Postgame::pointsToNextRankSlider);
    schema.Required("currentRankLabel", &Postgame::currentRankLabel);
    schema.Required("rankPromotionLabel", &Postgame::rankPromotionLabel);
    schema.Required("characterRankNumText", &Postgame::characterRankNumText);
    schema.Required("rankIcon", &Postgame::rankIcon);
    schema.Field("rankColorFills", &Postgame::rankColorFills);
    schema.Required("rankUpAnimator", &Postgame::rankUpAnimator);
    schema.Required("varSilverPanel", &Postgame::varSilverPanel);
    schema.Required("varGoldPanel", &Postgame::varGoldPanel);
    schema.Required("variantRewardSilverSkinIcon", &Postgame::variantRewardSilverSkinIcon);
    schema.Required("variantRewardGoldSkinIcon", &Postgame::variantRewardGoldSkinIcon);
    schema.Required("restartButton", &Postgame::restartButton);
    schema.Required("homeButton", &Postgame::homeButton);
    schema.Required("restartButtonIcon", &Postgame::restartButtonIcon);
    schema.Required("homeButtonIcon", &Postgame::homeButtonIcon);
    schema.Required("notificationBadge", &Postgame::notificationBadge);
    schema.Field("buttonIconFadedColor", &Postgame::buttonIconFadedColor);
    schema.Field("notBadgeFadeCol", &Postgame::notBadgeFadeCol);
    schema.Required("watchAdButton", &Postgame::watchAdButton);
    schema.Required("doubleGemsTitleText", &Postgame::doubleGemsTitleText);
    schema.Required("gemsAdAmountText", &Postgame::gemsAdAmountText);
    schema.Required("mysteryBoxReward", &Postgame::mysteryBoxReward);
    schema.Required("bonusReward", &Postgame::bonusReward);
    schema.Required("adSkippedPanel", &Postgame::adSkippedPanel);
    schema.Method("WatchAdButtonPressed", &Postgame::WatchAdButtonPressed);
    schema.Method("DisableAdUI", &Postgame::DisableAdUI);
    schema.Method("ExitPostgameScreen", &Postgame::ExitPostgameScreen);
    // CallAfter and CancelCall refer to this method by the same string, so the three have to be
    // changed together.
    schema.Method("ShowContinuePrompt", &Postgame::ShowContinuePrompt);
}

void Postgame::Subscribe() {
    Listen(Events::LOAD_1_SCRIPTS, this, &Postgame::Load);
    Listen(Events::PLAYER_KILLED, this, &Postgame::OnPlayerKilled);
    Listen(Events::ROUND_ENDED_FORCED, this, &Postgame::ForceEndGame);
    Listen(Events::POSTSCORE_BEGIN, this, &Postgame::PopulatePostgameUI);
    Listen(Events::ROUND_RESET, this, &Postgame::OnRoundReset);
    Listen(Events::AD_END, this, &Postgame::AdEndHook);
    Listen(Events::APPLY_HAT_EFFECT, this, &Postgame::OnApplyHatEffect);
}

void Postgame::Load() {
    _score = GetScene().Find<Score>(objects::kScoreController);
    _rankCont = GetScene().Find<RankController>(objects::kScoreController);
    _skinCont = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    _adCont = GetScene().Find<AdController>(objects::kAdController);
    _gemsController = GetScene().Find<GemsController>(objects::kGemsPanel);
    _backButton = GetScene().Find<AndroidBackButton>(objects::kInputController);
    // Both components sit on one object: the continue manager finds this one through its own owner
    // too.
    _contManager = Owner().Get<ContinueRoundManager>();
}

void Postgame::OnPlayerKilled() {
    SetButtonsReady(false);
    PrepareRankSheet();
    // Raised at once and not after the delay, so that ForceEndGame also works during the 0.8 s in
    // which taps do not count.
    _isWaitingForPostgameTap = true;
    StartSequence(WaitForTap());
    rankUpAnimator->SetTrigger("RankUpIdle");
    highScoreAnimator->SetTrigger("HighScoreIdle");
    CallAfter("ShowContinuePrompt", kPromptFrom);
}

Sequence Postgame::WaitForTap() {
    _isContinuing = false;
    _backButton->SetMenuState("endGameWait");
    // Settled at the death and used up by ShowOffer after the roll. An accepted continue offer
    // clears it in between.
    _doActivateAd = _adCont->CheckDoubleGemsAd();
    co_await Seconds(kTapsCountFrom);
    while (_isWaitingForPostgameTap) {
        // EndGame lowers the waiting flag, so the loop ends on the next frame and one tap cannot
        // end the round twice.
        if (Service<Ui>().WasPressed() && !_isContinuing) EndGame();
        co_await NextFrame();
    }
}

// Does nothing once a tap has ended the wait, or the round would be tallied again.
void Postgame::ForceEndGame() {
    if (!_isWaitingForPostgameTap) return;
    LogWarning("SOMETHING WENT WRONG - GAME FORCED TO END!");
    EndGame();
}

void Postgame::EndGame() {
    // Lowered before anything else, so that a forced end arriving during the steps below is
    // ignored.
    _isWaitingForPostgameTap = false;
    if (_contManager->CheckForContinuePrompt()) {
        _isContinuing = true;
        _contManager->ActivateContinuePanel();
    } else {
        EndRound();
    }
}

// The order matters: saving is requested first, because POSTSCORE_BEGIN makes PopulatePostgameUI
// read the character's high score. It is static so that the continue manager can call it without
// an instance when its offer is declined.
void Postgame::EndRound() {
    Events::SAVE_HIGH_SCORE.FireEvent();
    Events::ROUND_ENDED.FireEvent();
    Events::POSTSCORE_BEGIN.FireEvent();
}

void Postgame::OnRoundReset() {
    // Allows one more score roll, which StartScoreRoll uses up.
    _canScore = true;
    // A player who leaves within 3 s of the death still has the call pending, and the prompt would
    // otherwise appear in the next round.
    CancelCall("ShowContinuePrompt");
    continuePromptText->SetActive(false);
}

// Called with false at the death and with true by FinishRoll, so the ways out stay closed while
// the score is rolling.
void Postgame::SetButtonsReady(bool ready) {
    restartButton->interactable = homeButton->interactable = ready;
    restartButtonIcon->color = homeButtonIcon->color = ready ? kWhite : buttonIconFadedColor;
    notificationBadge->color = ready ? kWhite : notBadgeFadeCol;
}

}  // namespace klomb
