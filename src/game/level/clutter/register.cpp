#include "game/game.h"

namespace klomb {

void RegisterClutter(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
