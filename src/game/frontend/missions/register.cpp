#include "game/game.h"

namespace klomb {

void RegisterMissions(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
