/*
 * Adds the pickup components to the registry; `PickupBehaviour` is not listed, being only the base
 * of the five pickup kinds.
 */
#include "game/game.h"
#include "game/level/pickups/gem_extender.h"
#include "game/level/pickups/pickup_gem_data.h"
#include "game/level/pickups/pickup_kinds.h"

namespace klomb {

void RegisterPickups(Registry& types) {
    types.Add<PickupGemData, PickupCoffeeData, PickupHelmetData, PickupGiftData,
              PickupGemLayoutData, GemExtender, GemPooler>();
}

}  // namespace klomb
