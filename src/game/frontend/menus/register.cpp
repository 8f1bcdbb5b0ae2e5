#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/menus/roll_number_text.h"
#include "game/frontend/menus/stats_panel.h"
#include "game/game.h"

namespace klomb {

void RegisterMenus(Registry& types) {
    types.Add<AndroidBackButton, RollNumberText, StatsPanel>();
}

}  // namespace klomb
