#include "game/frontend/round/ability_instructions_loader.h"
#include "game/frontend/round/rank_controller.h"
#include "game/game.h"

namespace klomb {

void RegisterRound(Registry& types) {
    types.Add<RankController, AbilityInstructionsLoader>();
}

}  // namespace klomb
