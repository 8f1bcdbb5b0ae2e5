#include "game/character/selection/character_model_rotator.h"
#include "game/character/selection/character_rotator_event_hook.h"
#include "game/character/selection/skin_varient_setup.h"
#include "game/character/selection/ui_character_selection_helper.h"
#include "game/character/selection/variant_renderer.h"
#include "game/game.h"

namespace klomb {

void RegisterSelection(Registry& types) {
    types.Add<CharacterModelRotator, CharacterRotatorEventHook, SkinVarientSetup,
              UICharacterSelectionHelper, VariantRenderer>();
}

}  // namespace klomb
