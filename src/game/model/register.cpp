/*
 * Registers the catalogue records and the concrete entity carriers; EntityCarrier is not added
 * itself, as its schema reaches them through Inherit.
 */
#include "game/game.h"
#include "game/model/character_bundle_instance.h"
#include "game/model/entities.h"
#include "game/model/hat_instance.h"

namespace klomb {

void RegisterModel(Registry& types) {
    types.Add<CharacterInstance, CharacterBundleInstance, HatInstance>();
    types.Add<EntityTrap, EntityClutter, EntityPickup, EntityData>();
}

}  // namespace klomb
