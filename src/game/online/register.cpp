/*
 * Registers the online components with the game's registry in three groups: leaderboards, cloud,
 * replay recording and sharing; then ads, the mystery box, the mission prompt and the start menu's
 * hook; then analytics. It only lists types, so a new online component needs its place here.
 */
#include "game/game.h"
#include "game/online/ad_controller.h"
#include "game/online/analytics_controller.h"
#include "game/online/cloud_controller.h"
#include "game/online/gif_camera.h"
#include "game/online/gif_controller.h"
#include "game/online/leader_board_controller.h"
#include "game/online/leaderboards_ui.h"
#include "game/online/local_ad_network.h"
#include "game/online/mission_ad_prompt.h"
#include "game/online/mystery_box_daily_ad.h"
#include "game/online/native_share.h"
#include "game/online/share_card.h"
#include "game/online/start_menu_anim_hook.h"

namespace klomb {

void RegisterOnline(Registry& types) {
    types.Add<LeaderBoardController, LeaderboardsUI, CloudController, GIFController, GIFCamera,
              NativeShare, ShareCard>();
    types
        .Add<AdController, LocalAdNetwork, MysteryBoxDailyAd, MissionAdPrompt, StartMenuAnimHook>();
    types.Add<AnalyticsController>();
}

}  // namespace klomb
