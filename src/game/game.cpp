/*
 * Passes one registry through each subsystem's registration function in turn, so that content can
 * name the components of all of them; no type is added here directly.
 */
#include "game/game.h"

namespace klomb {

void RegisterGame(Registry& types) {
    RegisterModel(types);
    RegisterCore(types);
    RegisterHelpers(types);
    RegisterRunner(types);
    RegisterCamera(types);
    RegisterCatalogue(types);
    RegisterSelection(types);
    RegisterPrototypes(types);
    RegisterLevel(types);
    RegisterClutter(types);
    RegisterPickups(types);
    RegisterProps(types);
    RegisterTraps(types);
    RegisterFatalities(types);
    RegisterDeathScripts(types);
    RegisterRound(types);
    RegisterMenus(types);
    RegisterMissions(types);
    RegisterRewards(types);
    RegisterOnline(types);
}

}  // namespace klomb
