#include "engine/scene/template.h"
#include "game/core/scene_objects.h"
#include "game/level/entity_spawner.h"
#include "support/mission_fixture.h"

namespace klomb {
namespace {

// One mission for each moment of a run that is checked, each done at its first check. A run on
// empty floors passes the lobby's door, meets a coffee, a gem, a party banner and a clerk, dies
// past the next door, and carries on for gems.
TEST_F(MissionFixture, EachMomentOfARunChecksItsOwnMissions) {
    const std::string_view moments[] = {
        "onFloorReached",   "onRoundTick",  "onCoffee",     "onRoundGem",
        "onAnyGem",         "onPartyCrash", "onEmployeeKO", "onDeath",
        "onTrapKillLogged", "onRoundEnded", "onContinue",
    };
    std::string missions;
    for (size_t i = 0; i < std::size(moments); ++i) {
        missions +=
            Record(fmt::format("{}|{}", i + 1, moments[i]), "1,gems,1", "_passMission", moments[i]);
    }
    LaunchWith(missions);
    Prefs().SetInt("GEMS_current", 1000);
    const Template& empty = GetScene().GetContent().Load<Template>(Json::Parse(
        R"({ "base": "sections/_section", "name": "Empty", "with": { "length": 30 } })", "test"));
    GetScene().Find<EntitySpawner>(objects::kSpawnController)->testTrapSection = empty;

    Play("wait 2; tap StartButton; until CONTROL_STARTED; wait 3.5");
    Play("place pickups/coffee 6; wait 1; place pickups/gem 6 10; wait 1");
    Play("place clutter/party_banner 8; wait 1.5; place people/employees/clerk 6 1");
    Play("until EMPLOYEE_HIT 3; until NEW_FLOOR_STARTED 40");
    StrikeDown();
    Play("wait 1; tap 360,100; wait 0.6; tap ContinueGemsButton; until ROUND_RESET 3");

    std::vector<std::string> done;
    for (const std::string& index : Fired("QUEUE_MISSION_COMPLETE")) {
        done.push_back(Controller().GetMission(std::stoi(index)).missionTitle);
    }
    EXPECT_THAT(done, testing::ElementsAreArray(moments));
}

}  // namespace
}  // namespace klomb
