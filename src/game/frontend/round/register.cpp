#include "game/game.h"

namespace klomb {

void RegisterRound(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
