// The authored mission text of any bytes, loaded by the booted game's mission controller.

#include <cstddef>
#include <cstdint>

#include "booted_game.h"
#include "engine/content/text_asset.h"
#include "game/frontend/missions/mission_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace klomb;
    MissionController& missions = *Missions(BootedGame().GetScene());
    static TextAsset text;
    text.text.assign(reinterpret_cast<const char*>(data), size);
    missions.overrideWithTextMissions = true;
    missions.missionsList = text;
    missions.Load();
    return 0;
}
