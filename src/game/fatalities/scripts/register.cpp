#include "game/game.h"

namespace klomb {

void RegisterDeathScripts(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
