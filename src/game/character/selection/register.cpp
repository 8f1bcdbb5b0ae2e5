#include "game/game.h"

namespace klomb {

void RegisterSelection(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
