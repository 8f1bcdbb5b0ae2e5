/*
 * Exposes one method by name to content and passes the call on to the scene's `MysteryBoxDailyAd`,
 * looked up afresh each time.
 */
#include "game/online/start_menu_anim_hook.h"

#include "game/core/scene_objects.h"
#include "game/online/mystery_box_daily_ad.h"

namespace klomb {

void StartMenuAnimHook::Describe(Schema<StartMenuAnimHook>& schema) {
    schema.Method("CheckForFreeGift", &StartMenuAnimHook::CheckForFreeGift);
}

void StartMenuAnimHook::CheckForFreeGift() {
    GetScene().Find<MysteryBoxDailyAd>(objects::kMysteryBoxController)->CheckDailyAdPrompt();
}

}  // namespace klomb
