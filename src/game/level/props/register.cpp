#include "game/game.h"

namespace klomb {

void RegisterProps(Registry& types) {
    types.Add<>();
}

}  // namespace klomb
