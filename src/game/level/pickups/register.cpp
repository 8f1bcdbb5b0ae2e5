#include "game/game.h"

namespace klomb {

void RegisterPickups(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
