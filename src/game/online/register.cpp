#include "game/game.h"
#include "game/online/cloud_controller.h"
#include "game/online/gif_camera.h"
#include "game/online/gif_controller.h"
#include "game/online/leader_board_controller.h"
#include "game/online/leaderboards_ui.h"
#include "game/online/native_share.h"
#include "game/online/share_card.h"

namespace klomb {

void RegisterOnline(Registry& types) {
    types.Add<LeaderBoardController, LeaderboardsUI, CloudController, GIFController, GIFCamera,
              NativeShare, ShareCard>();
}

}  // namespace klomb
