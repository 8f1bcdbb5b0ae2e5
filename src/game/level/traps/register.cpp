#include "game/game.h"

namespace klomb {

void RegisterTraps(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
