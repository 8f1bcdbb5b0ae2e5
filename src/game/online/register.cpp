#include "game/game.h"
#include "game/online/cloud_controller.h"
#include "game/online/leader_board_controller.h"
#include "game/online/leaderboards_ui.h"

namespace klomb {

void RegisterOnline(Registry& types) {
    types.Add<LeaderBoardController, LeaderboardsUI, CloudController>();
}

}  // namespace klomb
