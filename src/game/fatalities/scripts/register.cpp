/*
 * Brings the general, trap and character deaths into the registry with one call.
 */
#include "game/fatalities/scripts/death_script.h"
#include "game/game.h"

namespace klomb {

void RegisterDeathScripts(Registry& types) {
    RegisterGeneralDeaths(types);
    RegisterTrapDeaths(types);
    RegisterCharacterDeaths(types);
}

}  // namespace klomb
