#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/catalogue/hat_physics.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/catalogue/variant_switcher.h"
#include "game/game.h"

namespace klomb {

void RegisterCatalogue(Registry& types) {
    types.Add<CharacterLibrary, CharacterLoader, HatLibrary, HatLoader, HatPhysics,
              VariantSwitcher>();
}

}  // namespace klomb
