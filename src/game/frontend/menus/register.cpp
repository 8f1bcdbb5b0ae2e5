/*
 * Adds the menu components to the registry in one call; a new one needs its header included here
 * and its type in the list.
 */
#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/menus/pulse_size.h"
#include "game/frontend/menus/roll_number_text.h"
#include "game/frontend/menus/settings_ui.h"
#include "game/frontend/menus/stats_panel.h"
#include "game/frontend/menus/tutorial_controller.h"
#include "game/game.h"

namespace klomb {

void RegisterMenus(Registry& types) {
    types.Add<AndroidBackButton, PulseSize, RollNumberText, SettingsUI, StatsPanel,
              TutorialController>();
}

}  // namespace klomb
