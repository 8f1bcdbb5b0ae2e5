#include "game/game.h"

namespace klomb {

void RegisterLevel(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
