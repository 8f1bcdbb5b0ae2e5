/*
 * Adds the component types of the catalogue to the registry that the caller passes in.
 */
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_effect_ui_loader.h"
#include "game/character/catalogue/hat_icon_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/catalogue/hat_physics.h"
#include "game/character/catalogue/hat_select_icon.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/catalogue/variant_switcher.h"
#include "game/game.h"

namespace klomb {

void RegisterCatalogue(Registry& types) {
    // The list is explicit: a further component type has to be named here, with its header
    // included above.
    types.Add<CharacterLibrary, CharacterLoader, HatLibrary, HatLoader, HatIconLoader,
              HatSelectIcon, HatEffectUILoader, HatPhysics, VariantSwitcher>();
}

}  // namespace klomb
