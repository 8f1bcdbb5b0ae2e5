/*
 * Declares the entry point that fills the type registry and the per-folder functions it calls,
 * which all add to the same registry. A new folder needs a declaration here and a call in
 * RegisterGame: without the call the program still builds, but the folder's components stay
 * unknown to content.
 */
#pragma once

#include "engine/content/registry.h"

namespace klomb {

/// Lets content name every component of the game.
void RegisterGame(Registry& types);

// Each folder's share, in its register.cpp.
void RegisterModel(Registry& types);
void RegisterCore(Registry& types);
void RegisterHelpers(Registry& types);
void RegisterRunner(Registry& types);
void RegisterCamera(Registry& types);
void RegisterCatalogue(Registry& types);
void RegisterSelection(Registry& types);
void RegisterPrototypes(Registry& types);
void RegisterLevel(Registry& types);
void RegisterClutter(Registry& types);
void RegisterPickups(Registry& types);
void RegisterProps(Registry& types);
void RegisterTraps(Registry& types);
void RegisterFatalities(Registry& types);
void RegisterDeathScripts(Registry& types);
void RegisterRound(Registry& types);
void RegisterMenus(Registry& types);
void RegisterMissions(Registry& types);
void RegisterRewards(Registry& types);
void RegisterOnline(Registry& types);

}  // namespace klomb
