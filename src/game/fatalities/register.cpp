#include "game/fatalities/character_fatalities.h"
#include "game/fatalities/fatality_instance.h"
#include "game/fatalities/fatality_library.h"
#include "game/game.h"

namespace klomb {

void RegisterFatalities(Registry& types) {
    types.Add<BodyPartCollision, CharacterFatalities, FatalityInstance, FatalityLibrary>();
}

}  // namespace klomb
