/*
 * Puts the fourteen component types of the rewards folder into the given registry with a single
 * call. The headers above supply the full class definitions that the type list names.
 */
#include "game/frontend/rewards/doorway_view.h"
#include "game/frontend/rewards/draggable.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/rewards/gems_icon_rotate.h"
#include "game/frontend/rewards/gift_box_anim_hook.h"
#include "game/frontend/rewards/gift_section_scene_helper.h"
#include "game/frontend/rewards/gift_trigger.h"
#include "game/frontend/rewards/mystery_box_controller.h"
#include "game/frontend/rewards/mystery_box_reward.h"
#include "game/frontend/rewards/mystery_box_spawner.h"
#include "game/frontend/rewards/reward_duplicate_anim_hook.h"
#include "game/frontend/rewards/reward_panel.h"
#include "game/frontend/rewards/trunk_drag_me.h"
#include "game/frontend/rewards/trunk_drop_me.h"
#include "game/game.h"

namespace klomb {

// A new component of this folder needs both its header above and its name in this list; the header
// alone adds nothing to the registry.
void RegisterRewards(Registry& types) {
    types.Add<DoorwayView, Draggable, GemsController, GemsIconRotate, GiftBoxAnimHook,
              GiftSectionSceneHelper, GiftTrigger, MysteryBoxController, MysteryBoxReward,
              MysteryBoxSpawner, RewardDuplicateAnimHook, RewardPanel, TrunkDragMe, TrunkDropMe>();
}

}  // namespace klomb
