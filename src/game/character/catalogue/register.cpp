#include "game/game.h"

namespace klomb {

void RegisterCatalogue(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
