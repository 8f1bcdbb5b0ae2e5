#include "game/character/selection/bundle_select_icon.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/character/selection/character_select_icon.h"
#include "game/character/selection/snap_scroll_list.h"
#include "game/character/selection/snap_scroll_list_click_interceptor.h"
#include "game/game.h"

namespace klomb {

void RegisterSelection(Registry& types) {
    types.Add<SnapScrollList, SnapScrollListClickInterceptor, CharacterIconLoader,
              CharacterSelectIcon, BundleSelectIcon>();
}

}  // namespace klomb
