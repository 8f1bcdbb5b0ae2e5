/*
 * Adds the component types of the round's screens and flow to the registry that the caller passes
 * in, and keeps no state of its own.
 */
#include "game/frontend/round/ability_instructions_loader.h"
#include "game/frontend/round/continue_round_manager.h"
#include "game/frontend/round/continue_ui.h"
#include "game/frontend/round/endgame_to_pregame_transition.h"
#include "game/frontend/round/high_score_floor.h"
#include "game/frontend/round/postgame.h"
#include "game/frontend/round/pregame.h"
#include "game/frontend/round/rank_controller.h"
#include "game/frontend/round/round_hooks.h"
#include "game/frontend/round/score.h"
#include "game/frontend/round/ui_canvas.h"
#include "game/game.h"

namespace klomb {

void RegisterRound(Registry& types) {
    types.Add<UICanvas, Pregame, HighScoreFloor, AbilityInstructionsLoader>();
    types.Add<Score, RankController, ContinueRoundManager, Postgame, EndgameToPregameTransition>();
    // This line and the next hold the seven types of round_hooks.h, so a hook added to that header
    // belongs with them.
    types.Add<Intro, StartGameButtonHook, UIBlocker, FadePanelAnimationHook>();
    types.Add<DisableAfterAnimationHook, GameOverPanelAnimationHook, ContinueCountdownHook>();
    types.Add<ContinueUI>();
}

}  // namespace klomb
