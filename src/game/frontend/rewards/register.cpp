#include "game/game.h"

namespace klomb {

void RegisterRewards(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
