/*
 * Fills the score sheet and moves the character's rank along as the total rolls up.
 * PrepareRankSheet sets the rank from the stored total, ReportScoreRoll raises it step by step,
 * and FinishRoll settles it once the round has been stored. They share _rankNum, from which the
 * labels, icon, colours and slider range are taken.
 */
#include "engine/animation/animator.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/sounds.h"
#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/round/postgame.h"
#include "game/frontend/round/rank_controller.h"
#include "game/frontend/round/score.h"

namespace klomb {

void Postgame::PrepareRankSheet() {
    const float total = StoredTotal();  // this round is not in it yet
    _rankNum = _rankCont->GetCurrentRankNumFromScore(total);
    // The range goes in before the value, so that the total is placed within its own rank.
    SetSliderRange();
    ShowTotal(total);
}

void Postgame::PopulatePostgameUI() {
    const CharacterInstance& skin = _skinCont->GetCurrentSkin();
    roundScoreText->text = FormatFixed(_score->GetCurrentRawDistance(), 2);
    skinHighScoreText->text = FormatFixed(Store().GetScoreSkinHigh(skin), 2);
    currentRankLabel->text = _rankCont->GetRankName(_rankNum);
    rankPromotionLabel->text = _rankCont->GetRankName(_rankNum + 1);
    characterRankNumText->text = std::to_string(_rankNum);
    if (const Asset<Sprite> icon = skin.VariantIcon(Store().GetSkinEquippedVariant(skin))) {
        currentSkinIcon->sprite = icon;
    }
    variantRewardSilverSkinIcon->sprite = skin.skinIconSilver;
    variantRewardGoldSkinIcon->sprite = skin.skinIconGold;
    currentSkinNameText->text = skin.displayName;
    rankIcon->sprite = _rankCont->GetRankIcon(_rankNum);
    TintRankColorFills();
}

void Postgame::StartScoreRoll() {
    // Only the first call after a round reset gets through.
    if (!std::exchange(_canScore, false)) return;
    _didRankUp = false;
    // First, because the roll of a round without distance ends within its start.
    gameOverPanel->SetTrigger("LevelUpStart");
    _score->StartScoreRoll();
}

void Postgame::ReportScoreRoll(float totalCumulative) {
    ShowTotal(totalCumulative);
    // The cap keeps an overshooting step from granting a rank. With 950 stored and 100 run, a step
    // of 1080 counts as 1050, so a rank at 1060 is not gained.
    RankUpIfReached(std::min(totalCumulative, StoredTotal() + _score->GetCurrentRawDistance()));
}

void Postgame::FinishRoll(bool wasHigh) {
    // A skipped roll has had too few steps for all its ranks.
    while (RankUpIfReached(StoredTotal())) {
    }
    // Has to precede ShowOffer, which may replace this state with the one for the gems offer.
    _backButton->SetMenuState("endGame");
    ShowOffer();
    // Without the check, a character resting at a variant's level would have it announced after
    // every round.
    if (_didRankUp) AnnounceVariant();
    SetButtonsReady(true);
    gameOverPanel->SetTrigger("LevelUpComplete");
    PlaySound("scoreRollFinish");
    if (wasHigh) {
        highScoreAnimator->SetTrigger("NewHighScore");
        PlaySound("newHighScore");
    }
    // Replaces the last rolled figure, which may have overshot, with the real total, once the
    // slider has its final range.
    ShowTotal(StoredTotal());
}

// Read afresh each time, so the result includes the round only after it has been stored.
// ReportScoreRoll adds the round's distance itself for that reason.
float Postgame::StoredTotal() const {
    return Store().GetScoreSkinCumulative(_skinCont->GetCurrentSkin());
}

void Postgame::ShowTotal(float total) {
    skinCumulativeScoreText->text = FormatFixed(total, 2) + "M";
    pointsToNextRankSlider->SetValue(total);
}

// If this rank needs 100 and the next 250, a total of 175 stands halfway.
void Postgame::SetSliderRange() {
    pointsToNextRankSlider->minValue = _rankCont->GetRankRequiredPoints(_rankNum);
    pointsToNextRankSlider->maxValue = _rankCont->GetRankRequiredPoints(_rankNum + 1);
}

void Postgame::TintRankColorFills() {
    for (const Ref<Image>& fill : rankColorFills) fill->color = _rankCont->GetRankColor(_rankNum);
}

bool Postgame::RankUpIfReached(float total) {
    if (total < _rankCont->GetRankRequiredPoints(_rankNum + 1)) return false;
    // Raised before RankUp, which shows and saves the new number. A total equal to the requirement
    // is enough.
    ++_rankNum;
    RankUp();
    SetSliderRange();
    TintRankColorFills();
    characterRankNumText->text = std::to_string(_rankNum);
    return true;
}

void Postgame::RankUp() {
    _didRankUp = true;
    pointsToNextRankSlider->SetValue(0);
    rankUpAnimator->SetTrigger("RankUp");
    PlaySound("rankUp");
    currentRankLabel->text = _rankCont->GetRankName(_rankNum);
    rankIcon->sprite = _rankCont->GetRankIcon(_rankNum);
    Store().SaveRankUp(_rankNum);
    Events::RANK_UP.FireEvent();
}

void Postgame::AnnounceVariant() {
    const bool isSilver = _rankNum == Tuning().levelForSilverVariant;
    if (!isSilver && _rankNum != Tuning().levelForGoldVariant) return;
    (isSilver ? varSilverPanel : varGoldPanel)->SetActive(true);
    PlaySound("skinVariantUnlocked");
}

}  // namespace klomb
