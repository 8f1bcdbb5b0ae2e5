#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/rewards/gems_icon_rotate.h"
#include "game/game.h"

namespace klomb {

void RegisterRewards(Registry& types) {
    types.Add<GemsController, GemsIconRotate>();
}

}  // namespace klomb
