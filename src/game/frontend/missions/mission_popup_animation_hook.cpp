/*
 * Passes the end of the completion banner on to the MissionsUI, which is looked up on the UI
 * canvas at each call instead of being kept.
 */
#include "game/frontend/missions/mission_popup_animation_hook.h"

#include "game/core/scene_objects.h"
#include "game/frontend/missions/missions_ui.h"

namespace klomb {

void MissionPopupAnimationHook::Describe(Schema<MissionPopupAnimationHook>& schema) {
    schema.Method("MissionBannerInstanceDone",
                  &MissionPopupAnimationHook::MissionBannerInstanceDone);
}

void MissionPopupAnimationHook::MissionBannerInstanceDone() {
    GetScene().Find<MissionsUI>(objects::kUICanvas)->MissionBannerInstanceFinished();
}

}  // namespace klomb
