/*
 * Adds the core component types to the registry it is handed, and keeps no state of its own.
 */
#include "game/core/app_time_controller.h"
#include "game/core/audio_library.h"
#include "game/core/audio_player.h"
#include "game/core/background_music.h"
#include "game/core/entity_save_data_controller.h"
#include "game/core/game_controller.h"
#include "game/core/loader.h"
#include "game/core/quality_set.h"
#include "game/core/resetter.h"
#include "game/core/save_data_controller.h"
#include "game/core/settings_controller.h"
#include "game/core/theme_controller.h"
#include "game/core/time_manipulator.h"
#include "game/game.h"

namespace klomb {

void RegisterCore(Registry& types) {
    // The grouping into four calls is for the reader. A new core component needs its header
    // included above and its name in one of these lists.
    types.Add<Loader, GameController, Resetter, TimeManipulator>();
    types.Add<SaveDataController, EntitySaveDataController, AppTimeController>();
    types.Add<SettingsController, QualitySet, ThemeController, ThemedObject>();
    types.Add<AudioLibrary, AudioPlayer, BackgroundMusic>();
}

}  // namespace klomb
