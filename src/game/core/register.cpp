#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/game.h"

namespace klomb {

void RegisterCore(Registry& types) {
    types.Add<GameController, SaveDataController>();
}

}  // namespace klomb
