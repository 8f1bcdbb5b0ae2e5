#include "game/game.h"

namespace klomb {

void RegisterFatalities(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
