/*
 * Adds the component types of the missions screen to the registry in one call; a new one goes into
 * this list to be registered with them.
 */
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/missions/mission_instance.h"
#include "game/frontend/missions/mission_popup_animation_hook.h"
#include "game/frontend/missions/mission_reward_waiting_helper.h"
#include "game/frontend/missions/missions_ui.h"
#include "game/game.h"

namespace klomb {

void RegisterMissions(Registry& types) {
    types.Add<MissionController, MissionsUI, MissionInstance, MissionRewardWaitingHelper,
              MissionPopupAnimationHook>();
}

}  // namespace klomb
