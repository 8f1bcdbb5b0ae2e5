/*
 * Adds the prototype components, from camera profiles to probes, to the registry that the caller
 * passes in.
 */
#include "game/character/prototypes/camera_profiles.h"
#include "game/character/prototypes/character_runner.h"
#include "game/character/prototypes/probes.h"
#include "game/game.h"

namespace klomb {

void RegisterPrototypes(Registry& types) {
    types.Add<ProfilesControllers, ProfilesEditor, CamCycle, CharacterRunner,
              VelociraptorController, Control, EmployeeCard>();
}

}  // namespace klomb
