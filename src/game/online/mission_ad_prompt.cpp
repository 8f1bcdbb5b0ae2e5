/*
 * Passes the button's press on to the scene's mission controller, looked up at each press, and
 * keeps no state of its own.
 */
#include "game/online/mission_ad_prompt.h"

#include "game/core/scene_objects.h"
#include "game/frontend/missions/mission_controller.h"

namespace klomb {

void MissionAdPrompt::Describe(Schema<MissionAdPrompt>& schema) {
    schema.Method("AdButtonPressed", &MissionAdPrompt::AdButtonPressed);
}

void MissionAdPrompt::AdButtonPressed() {
    GetScene().Find<MissionController>(objects::kMissionsController)->WatchAdRefreshPressed();
}

}  // namespace klomb
