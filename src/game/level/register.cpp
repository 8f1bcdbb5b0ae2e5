#include "game/game.h"
#include "game/level/round_object.h"

namespace klomb {

void RegisterLevel(Registry& types) {
    types.Add<RoundObject, DespawnObject>();
}

}  // namespace klomb
