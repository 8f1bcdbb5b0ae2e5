#include "game/game.h"

namespace klomb {

void RegisterRunner(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
