/*
 * Makes the ten component types of the selection screen known to the registry in a single call.
 */
#include "game/character/selection/bundle_select_icon.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/character/selection/character_model_rotator.h"
#include "game/character/selection/character_rotator_event_hook.h"
#include "game/character/selection/character_select_icon.h"
#include "game/character/selection/skin_varient_setup.h"
#include "game/character/selection/snap_scroll_list.h"
#include "game/character/selection/snap_scroll_list_click_interceptor.h"
#include "game/character/selection/ui_character_selection_helper.h"
#include "game/character/selection/variant_renderer.h"
#include "game/game.h"

namespace klomb {

// `Add` takes the types as template arguments, so a new component needs both its include above and
// its name in this list. The types have no other link to each other here.
void RegisterSelection(Registry& types) {
    types.Add<SnapScrollList, SnapScrollListClickInterceptor, CharacterIconLoader,
              CharacterSelectIcon, BundleSelectIcon, CharacterModelRotator,
              CharacterRotatorEventHook, SkinVarientSetup, UICharacterSelectionHelper,
              VariantRenderer>();
}

}  // namespace klomb
