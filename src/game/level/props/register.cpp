#include "game/game.h"
#include "game/level/props/rotators.h"

namespace klomb {

void RegisterProps(Registry& types) {
    types.Add<Rotator, ObjectRotate>();
}

}  // namespace klomb
