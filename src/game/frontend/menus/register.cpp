#include "game/game.h"

namespace klomb {

void RegisterMenus(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
