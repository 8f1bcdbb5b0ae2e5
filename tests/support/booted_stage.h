#pragma once

#include "game/core/events.h"
#include "game/game.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/stage.h"

namespace klomb {

/// A stage that can boot the game's core alone: the store, the settings and the sound.
class BootedStage : public Stage {
public:
    BootedStage() {
        RegisterGame(content.Types());
        scene.Provide(device);
        scene.Provide(prefs);
    }
    ~BootedStage() { scene.Clear(); }

    /// A new launch on the same preferences, on that day of a month. It has run no frame.
    void Launch(int day = 10) {
        scene.Clear();
        fired.clear();
        device.SetDate({2026, 3, day});
        Spawn(R"({"children": [
            {"base": "scenes/audio"},
            {"name": "_LOADER", "components": {
                "GameController": {}, "SaveDataController": {}, "SettingsController": {},
                "QualitySet": {}, "AppTimeController": {},
                "Loader": {"saveCont": ".", "settingsCont": ".", "qualitySetter": "."}}}]})");
    }

    Device device;
    Preferences prefs;
    std::vector<std::string> fired;  ///< the events since the launch
    EventObserver observer{
        [this](std::string_view name, const std::string&) { fired.emplace_back(name); }};
};

}  // namespace klomb
