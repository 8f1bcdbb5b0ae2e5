#pragma once

#include "game/core/boot_controller.h"
#include "game/model/enums.h"

namespace klomb {

class AdController;
class AndroidBackButton;
class Animator;
class Button;
class CharacterLoader;
class ContinueRoundManager;
class GemsController;
class Image;
class RankController;
class Score;
class Slider;
class Text;

/// Everything from a death to the buttons that leave the tally: the wait for a tap, the score sheet
/// with its rank, and at most one offer of a video.
class Postgame final : public BootController {
public:
    Ref<Object> continuePromptText;  ///< shown 3 s after the death
    Ref<Animator> gameOverPanel;
    Ref<Animator> highScoreAnimator;
    Ref<Text> roundScoreText;
    Ref<Text> skinHighScoreText;
    Ref<Text> currentSkinNameText;
    Ref<Image> currentSkinIcon;

    // The rank
    Ref<Text> skinCumulativeScoreText;
    Ref<Slider> pointsToNextRankSlider;
    Ref<Text> currentRankLabel;
    Ref<Text> rankPromotionLabel;
    Ref<Text> characterRankNumText;
    Ref<Image> rankIcon;
    std::vector<Ref<Image>> rankColorFills;
    Ref<Animator> rankUpAnimator;
    Ref<Object> varSilverPanel;
    Ref<Object> varGoldPanel;
    Ref<Image> variantRewardSilverSkinIcon;
    Ref<Image> variantRewardGoldSkinIcon;

    // The ways out, which are faded until the roll has ended
    Ref<Button> restartButton;
    Ref<Button> homeButton;
    Ref<Image> restartButtonIcon;
    Ref<Image> homeButtonIcon;
    Ref<Image> notificationBadge;
    Color buttonIconFadedColor;
    Color notBadgeFadeCol;

    // The offers
    Ref<Object> watchAdButton;  ///< doubled gems
    Ref<Text> doubleGemsTitleText;
    Ref<Text> gemsAdAmountText;
    Ref<Object> mysteryBoxReward;
    Ref<Object> bonusReward;  ///< shown once a reward is earned
    Ref<Object> adSkippedPanel;

    static void Describe(Schema<Postgame>& schema);
    /// Ends the round for good: saves the record and begins the tally.
    static void EndRound();
    void Subscribe() override;

    /// The player has paid or watched for the continue offer.
    void ContinueAccepted() {
        _isContinuing = true;
        _doActivateAd = false;
    }
    /// The next tally will offer a mystery box.
    void SetIsTimedGift() { _isTimedGift = true; }

    void StartScoreRoll();
    /// One step of the roll, which may overshoot the real total.
    void ReportScoreRoll(float totalCumulative);
    /// After the round's distance has been stored.
    void FinishRoll(bool wasHigh);

    /// 0 for the doubled gems, 1 for the mystery box.
    void WatchAdButtonPressed(int source);
    void DisableAdUI() { watchAdButton->SetActive(false); }
    void ExitPostgameScreen();

private:
    void Load();
    void OnPlayerKilled();
    Sequence WaitForTap();
    void ShowContinuePrompt() { continuePromptText->SetActive(true); }
    void ForceEndGame();
    void EndGame();
    void OnRoundReset();
    void SetButtonsReady(bool ready);

    // postgame_tally.cpp
    void PrepareRankSheet();
    void PopulatePostgameUI();
    float StoredTotal() const;
    void ShowTotal(float total);
    void SetSliderRange();
    void TintRankColorFills();
    /// Gains the next rank if the total reaches it.
    bool RankUpIfReached(float total);
    void RankUp();
    void AnnounceVariant();

    // postgame_offers.cpp
    void ShowOffer();
    void EnableAdUI();
    int BonusGems() const;
    void AdEndHook(bool rewarded, AdSource source);
    void OnApplyHatEffect(SpecialEffect effect) { _hatEffect = effect; }

    Ref<Score> _score;
    Ref<RankController> _rankCont;
    Ref<CharacterLoader> _skinCont;
    Ref<AdController> _adCont;
    Ref<GemsController> _gemsController;
    Ref<AndroidBackButton> _backButton;
    Ref<ContinueRoundManager> _contManager;
    int _rankNum = 1;
    bool _isWaitingForPostgameTap = false;
    bool _isContinuing = false;  ///< the continue offer has taken over
    bool _canScore = true;       ///< the roll has not started yet
    bool _didRankUp = false;
    bool _doActivateAd = false;  ///< doubled gems are to be offered
    bool _isTimedGift = false;
    bool _didIgnoreAd = false;
    SpecialEffect _hatEffect = SpecialEffect::None;
};

}  // namespace klomb
