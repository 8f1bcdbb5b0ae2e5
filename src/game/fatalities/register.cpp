/*
 * Adds the fatality components, the character helpers and the state-machine types to the registry;
 * the characters' own deaths go in through RegisterCharacterDeaths.
 */
#include "game/fatalities/character_fatalities.h"
#include "game/fatalities/character_helpers.h"
#include "game/fatalities/fatality_instance.h"
#include "game/fatalities/fatality_library.h"
#include "game/fatalities/state_behaviours.h"
#include "game/game.h"

namespace klomb {

void RegisterFatalities(Registry& types) {
    types.Add<BodyPartCollision, CharacterFatalities, FatalityInstance, FatalityLibrary>();
    types.Add<CharacterNapalmZedrikHelper, TobrinMarskHelper, Zedrik4000DeathHelper,
              AlienDeathHelper, CharacterZedrikHorsemanHelper>();
    types.Add<StatemachineTobrinMarsk, StatemachineRandom, StatemachineSad>();
}

}  // namespace klomb
