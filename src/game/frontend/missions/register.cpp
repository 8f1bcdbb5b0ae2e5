#include "game/frontend/missions/mission_controller.h"
#include "game/game.h"

namespace klomb {

void RegisterMissions(Registry& types) {
    types.Add<MissionController>();
}

}  // namespace klomb
