/*
 * Measures the run speed after one door after another and compares it with a straight line that
 * levels off at ten steps. The floors are emptied from the menu, before the round starts, so that
 * no trap ends the run early. Speed is read from the score's distance over a second of play, and
 * the floor events then confirm that no door was missed or counted twice.
 */
#include "engine/scene/template.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/round/score.h"
#include "game/level/entity_spawner.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::FloatNear;

/// A run through floors that hold nothing but their doors.
class Doors : public PlayFixture {
protected:
    /// From the menu on.
    void EmptyTheFloors() {
        const Template& empty = GetScene().GetContent().Load<Template>(Json::Parse(
            R"({ "base": "sections/_section", "name": "Empty", "with": { "length": 30 } })",
            "doors test"));
        GetScene().Find<EntitySpawner>(objects::kSpawnController)->testTrapSection = empty;
    }

    /// Units a second, from the score: it goes on across origin shifts.
    float MeasuredSpeed() {
        // Playing one second makes the difference a rate. The speed must hold steady for that
        // second: a door passed within it would blend two speeds.
        const Score& score = *GetScene().Find<Score>(objects::kScoreController);
        const float before = score.GetCurrentRawDistance();
        Play("wait 1");
        return (score.GetCurrentRawDistance() - before) * 2;  // a metre is half a unit
    }
};

TEST_F(Doors, EachDoorRaisesTheRunSpeedByOneStepForAtMostTen) {
    Play("wait 3");
    EmptyTheFloors();
    const auto& tuning = *GetScene().Find<GameController>(objects::kGameController);
    const float start = tuning.startRunSpeed;
    // The step is a fixed amount taken from the starting speed, so it does not compound: a start
    // of 10 and a multiplier of 1.1 would give 13 after three doors, not 13.31.
    const float step = start * tuning.newFloorSpeedMultiplier - start;
    Play("tap StartButton; until CONTROL_STARTED; wait 1");
    EXPECT_NEAR(MeasuredSpeed(), start, 0.05f);

    std::vector<float> speeds;
    std::vector<float> expected;
    // Two doors beyond the limit show that the speed stops rising. With a limit of 10, doors 11
    // and 12 both expect ten steps.
    for (int door = 1; door <= tuning.maxFloorSpeedIncreases + 2; ++door) {
        Play("until NEW_FLOOR_STARTED 40; wait 0.5");
        speeds.push_back(MeasuredSpeed());
        expected.push_back(start + step * static_cast<float>(std::min(door, 10)));
    }
    std::vector<testing::Matcher<float>> near;
    for (const float speed : expected) near.push_back(FloatNear(speed, 0.05f));
    EXPECT_THAT(speeds, testing::ElementsAreArray(near));

    std::vector<std::string> floors;
    // The lobby's door has already opened floor 1 without raising the speed, so twelve measured
    // doors end on floor 13.
    for (int floor = 1; floor <= std::ssize(speeds) + 1; ++floor) {
        floors.push_back(std::to_string(floor));
    }
    EXPECT_THAT(Fired("NEW_FLOOR_STARTED"), testing::ElementsAreArray(floors));
    EXPECT_THAT(Fired("PLAYER_KILLED"), testing::IsEmpty());
}

}  // namespace
}  // namespace klomb
