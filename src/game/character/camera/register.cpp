#include "game/game.h"

namespace klomb {

void RegisterCamera(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
