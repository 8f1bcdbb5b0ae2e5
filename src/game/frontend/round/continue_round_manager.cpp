/*
 * Decides whether a death gets the offer to go on, runs the panel that makes it, and carries out
 * the answer. Each new floor records a floor and a distance to return to. Postgame asks
 * CheckForContinuePrompt and then opens the panel; accepting restarts the round from the recorded
 * floor, while declining puts the starting floor back and lets Postgame end the round. The active
 * state of the panel doubles as the mark of an open offer.
 */
#include "game/frontend/round/continue_round_manager.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/round/postgame.h"
#include "game/frontend/round/score.h"
#include "game/frontend/round/ui_canvas.h"
#include "game/level/entity_spawner.h"
#include "game/online/ad_controller.h"

namespace klomb {

void ContinueRoundManager::Describe(Schema<ContinueRoundManager>& schema) {
    schema.Required("continuePanel", &ContinueRoundManager::continuePanel);
    schema.Required("continuePanelFloorText", &ContinueRoundManager::continuePanelFloorText);
    schema.Required("continueGemsCostText", &ContinueRoundManager::continueGemsCostText);
    schema.Required("continueGemsPanelMask", &ContinueRoundManager::continueGemsPanelMask);
    schema.Required("gemsIcon", &ContinueRoundManager::gemsIcon);
    schema.Required("adButton", &ContinueRoundManager::adButton);
    schema.Required("countdownAnimator", &ContinueRoundManager::countdownAnimator);
    schema.Required("uiCanvas", &ContinueRoundManager::uiCanvas);
    schema.Method("ContinueGemsButtonPressed", &ContinueRoundManager::ContinueGemsButtonPressed);
    schema.Method("ContinueAdButtonPressed", &ContinueRoundManager::ContinueAdButtonPressed);
    schema.Method("CancelContinueButtonPressed",
                  &ContinueRoundManager::CancelContinueButtonPressed);
}

void ContinueRoundManager::Subscribe() {
    Listen(Events::LOAD_1_SCRIPTS, this, &ContinueRoundManager::Load);
    Listen(Events::NEW_FLOOR_STARTED, this, &ContinueRoundManager::OnNewFloorStarted);
    Listen(Events::ROUND_INITIALIZED, this, &ContinueRoundManager::OnRoundInitialized);
    Listen(Events::AD_END, this, &ContinueRoundManager::AdEndHook);
    Listen(Events::APPLY_HAT_EFFECT, this, &ContinueRoundManager::OnApplyHatEffect);
}

void ContinueRoundManager::Load() {
    _score = GetScene().Find<Score>(objects::kScoreController);
    _floorToStart = Tuning().startingFloor;
    GetScene().Find<EntitySpawner>(objects::kSpawnController)->OnSetStartingFloor(_floorToStart);
}

// Floor and distance are taken together, so that a continued round gets the metres that belong to
// its door.
void ContinueRoundManager::OnNewFloorStarted(int floor) {
    _floorToStart = floor;
    _scoreToContinue = _score->GetCurrentRawDistance();
}

void ContinueRoundManager::OnRoundInitialized() {
    SetFloorToStart(_floorToStart);
    // _didContinue is still true in the round that follows an accepted offer, so that one resumes
    // at the stored metres and others count from 0.
    _score->SetContinueScore(_didContinue ? _scoreToContinue : 0);
}

bool ContinueRoundManager::CheckForContinuePrompt() {
    // Dying on floor 4 turns false into true and makes the offer. Dying again after going on turns
    // true into false, so there is no second offer and the next run starts afresh. On floor 1
    // there is none either.
    _didContinue = !_didContinue && _floorToStart > 1;
    if (!_didContinue) SetFloorToStart(Tuning().startingFloor);
    return _didContinue;
}

void ContinueRoundManager::ActivateContinuePanel() {
    SetBackKeyState(GetScene(), "cont");
    continuePanel->SetActive(true);
    countdownAnimator->SetEnabled(true);
    continuePanelFloorText->text =
        fmt::format("FLOOR {} • {} M", _floorToStart, FormatFixed(_scoreToContinue, 2));
    Store().SaveAdPrompted();
    continueGemsCostText->text = _isFree ? "FREE" : std::to_string(Price());
    adButton->SetActive(!_isFree);
    gemsIcon->SetActive(!_isFree);
    continueGemsPanelMask->SetActive(!CanPay());
}

void ContinueRoundManager::SetFloorToStart(int floor) {
    _floorToStart = floor;
    Events::SET_STARTING_FLOOR.FireEvent(floor);
}

// With a cost of 10 per floor, going on from floor 4 takes 40 gems.
int ContinueRoundManager::Price() const {
    return _floorToStart * Tuning().continueGemCostPerFloor;
}

bool ContinueRoundManager::CanPay() const {
    return _isFree || Store().GetGemsCurrentUsable() >= Price();
}

void ContinueRoundManager::ContinueGemsButtonPressed() {
    if (!IsOfferOpen() || !CanPay()) return;
    Accept();
    // Spending is reported as a negative collection, and a free offer reports nothing.
    if (!_isFree) Events::GEMS_COLLECTED.FireEvent(-Price(), gem_source::kSpending);
    InitiateRoundContinue();
}

void ContinueRoundManager::ContinueAdButtonPressed() {
    if (!IsOfferOpen()) return;
    Accept();
    // The source has to be set before the video begins, because AdEndHook answers to RoundContinue
    // alone. The panel stays active meanwhile, or the hook would take the offer for closed.
    GetScene().Find<AdController>(objects::kAdController)->_currentAdSource =
        AdSource::RoundContinue;
    Events::AD_BEGIN.FireEvent();
}

void ContinueRoundManager::AdEndHook(bool rewarded, AdSource source) {
    if (source != AdSource::RoundContinue || !IsOfferOpen()) return;
    if (rewarded) {
        InitiateRoundContinue();
    } else {
        CancelContinueButtonPressed();
    }
}

// Also the way out for a video that earned no reward. The flag and the floor are reset before
// EndRound, so the next round starts from the beginning with a score of 0.
void ContinueRoundManager::CancelContinueButtonPressed() {
    if (!IsOfferOpen()) return;
    SetBackKeyState(GetScene(), "endGame");
    continuePanel->SetActive(false);
    _didContinue = false;
    SetFloorToStart(Tuning().startingFloor);
    Postgame::EndRound();
}

// Stopping the countdown keeps its clip from declining the offer while a video plays.
void ContinueRoundManager::Accept() {
    Owner().Get<Postgame>()->ContinueAccepted();
    countdownAnimator->SetEnabled(false);
}

void ContinueRoundManager::InitiateRoundContinue() {
    Store().SaveContinue();
    continuePanel->SetActive(false);
    SetFloorToStart(_floorToStart);
    // Fired without the score events that Postgame::EndRound puts around it, so a continued run
    // gets no tally here.
    Events::ROUND_ENDED.FireEvent();
    if (const Ref<MissionController> missions = Missions(GetScene())) missions->OnContinue();
    uiCanvas->BeginRestartTransition(ResetType::ContinueRound);
}

}  // namespace klomb
