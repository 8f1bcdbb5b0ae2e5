#include "game/game.h"

namespace klomb {

void RegisterOnline(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
