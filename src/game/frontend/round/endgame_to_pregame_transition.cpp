/*
 * Plays the change from a finished round to the next one or to the menu. StartResetProcess picks
 * the sound and the animator trigger, and the methods registered by name then carry the reset on
 * from the clips.
 */
#include "game/frontend/round/endgame_to_pregame_transition.h"

#include "engine/animation/animator.h"
#include "game/core/sounds.h"
#include "game/frontend/round/ui_canvas.h"

namespace klomb {

void EndgameToPregameTransition::Describe(Schema<EndgameToPregameTransition>& schema) {
    schema.Required("canvas", &EndgameToPregameTransition::canvas);
    schema.Method("InitiateRoundReset", &EndgameToPregameTransition::InitiateRoundReset);
    schema.Method("StartGameTrigger", &EndgameToPregameTransition::StartGameTrigger);
    schema.Method("MainMenuLoadedTrigger", &EndgameToPregameTransition::MainMenuLoadedTrigger);
}

void EndgameToPregameTransition::StartResetProcess(ResetType type) {
    // Kept because InitiateRoundReset is called later and without arguments, yet has to pass the
    // same type on to the canvas.
    _resetType = type;
    const bool toMenu = type == ResetType::Menu;
    PlaySound(toMenu ? "restartSplashScreen" : "startSFX");
    Owner().Get<Animator>()->SetTrigger(toMenu ? "Menu" : "QuickRestart");
}

void EndgameToPregameTransition::InitiateRoundReset() {
    canvas->InitiateRoundRestart(_resetType);
}

void EndgameToPregameTransition::StartGameTrigger() {
    canvas->StartFromReset();
}

void EndgameToPregameTransition::MainMenuLoadedTrigger() {
    Events::MAIN_MENU_RETURN.FireEvent();
}

}  // namespace klomb
