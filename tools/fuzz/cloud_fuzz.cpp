// A cloud answer of any bytes, read as the game reads one (bounded, DataError for what is no
// JSON) and walked by the booted game's cloud controller into its missions and records.

#include <cstddef>
#include <cstdint>

#include "booted_game.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/online/cloud_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace klomb;
    // As online before each question: the missions wait for the cloud, dropping its last answer.
    MissionController& missions = *Missions(BootedGame().GetScene());
    missions.overrideWithTextMissions = false;
    missions.Load();
    CloudController& cloud = *CloudController::Instance();
    Json answer;
    try {
        answer = Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "answer");
    } catch (const DataError&) {
        return 0;
    }
    cloud.accessData(answer);
    return 0;
}
