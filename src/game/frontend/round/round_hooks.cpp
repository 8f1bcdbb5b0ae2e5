/*
 * Passes clicks, named calls and round events on to the objects that run the round. The start
 * click and the fade go to the canvas, the score roll to Postgame, and the end of the continue
 * countdown to ContinueRoundManager. UIBlocker works from events instead and switches its own
 * panel.
 */
#include "game/frontend/round/round_hooks.h"

#include "engine/ui/image.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/frontend/round/continue_round_manager.h"
#include "game/frontend/round/postgame.h"
#include "game/frontend/round/ui_canvas.h"

namespace klomb {

void Intro::Describe(Schema<Intro>& schema) {
    schema.Method("StartGame", &Intro::StartGame);
}

void StartGameButtonHook::OnClick(const PointerEvent&) {
    // The canvas ignores a press that follows another too closely, but the button's sound plays
    // all the same.
    GetScene().Find<UICanvas>(objects::kUICanvas)->StartGameButtonPressed();
    PlaySound("button");
}

void UIBlocker::Describe(Schema<UIBlocker>& schema) {
    schema.Required("blockerPanel", &UIBlocker::blockerPanel);
}

void UIBlocker::OnEnable() {
    Listen(Events::ROUND_INITIALIZED, this, &UIBlocker::OnRoundInitialized);
    Listen(Events::CONTROL_STARTED, this, &UIBlocker::OnControlStarted);
}

// A start from the menu and one from a reset both fire ROUND_INITIALIZED, so the panel goes up in
// either case.
void UIBlocker::OnRoundInitialized() {
    blockerPanel->SetEnabled(true);
}

void UIBlocker::OnControlStarted() {
    blockerPanel->SetEnabled(false);
}

void FadePanelAnimationHook::Describe(Schema<FadePanelAnimationHook>& schema) {
    schema.Required("canvas", &FadePanelAnimationHook::canvas);
    schema.Field("resetType", &FadePanelAnimationHook::resetType);
    schema.Method("LoadHook", &FadePanelAnimationHook::LoadHook);
}

void FadePanelAnimationHook::LoadHook() {
    // This leads to ROUND_RESET, to which Pregame, Score and the canvas respond.
    canvas->InitiateRoundRestart(resetType);
}

void DisableAfterAnimationHook::Describe(Schema<DisableAfterAnimationHook>& schema) {
    // Callers by name have to use this exact spelling.
    schema.Method("DiasbleGameObject", &DisableAfterAnimationHook::DiasbleGameObject);
}

void GameOverPanelAnimationHook::Describe(Schema<GameOverPanelAnimationHook>& schema) {
    schema.Method("StartScoreRoll", &GameOverPanelAnimationHook::StartScoreRoll);
}

void GameOverPanelAnimationHook::StartScoreRoll() {
    GetScene().Find<Postgame>(objects::kLoader)->StartScoreRoll();
}

void ContinueCountdownHook::Describe(Schema<ContinueCountdownHook>& schema) {
    schema.Required("contMan", &ContinueCountdownHook::contMan);
    schema.Method("CountdownContinueOver", &ContinueCountdownHook::CountdownContinueOver);
}

void ContinueCountdownHook::CountdownContinueOver() {
    // Letting the time run out has the same effect as pressing cancel.
    contMan->CancelContinueButtonPressed();
}

}  // namespace klomb
