/*
 * Spawns shipped doors in the running game and touches them directly, to check what passing one
 * does to the round, the store and the runner's speed. Door() prepares a door as the game would,
 * and Touch() hands its trigger the current character, so nobody has to run there. Whether a touch
 * counts depends on the door's floor, on its being a first door and on the round having started.
 */
#include "game/level/floor_checkpoint.h"

#include <fmt/format.h>

#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/level/entity_spawner.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The shipped doors in the real game, touched by the runner wherever they stand.
class FloorCheckpointTest : public PlayFixture {
protected:
    FloorCheckpointTest() { Play("wait 3"); }

    /// The door that the game would place for that floor, as the spawner or the pregame sets it up.
    FloorCheckpoint& Door(int floor, bool isFirst) {
        const auto& doors =
            GetScene().Find<EntitySpawner>(objects::kSpawnController)->checkpointPrefabs;
        // Floor 1 takes index 0, and floors from 10 on share index 9, the last one used, so floor
        // 12 gets the same door as floor 10.
        Object& door = GetScene().Spawn(doors.at(std::min(floor - 1, 9)), {0, 0, 60});
        door.Get<FloorCheckpoint>()->SetFloor(floor, isFirst);
        Play("wait 0.05");
        return *door.Get<FloorCheckpoint>();
    }

    void Touch(FloorCheckpoint& door) {
        // The current skin's object is what the door is given as the runner; the contact itself is
        // left empty.
        door.OnTriggerEnter({*Characters(GetScene()).GetCurrentSkinGameObject(), {}});
    }
};

TEST_F(FloorCheckpointTest, ALobbyDoorWaitsForTheRoundUnlessItOpensALaterFloor) {
    FloorCheckpoint& lobby = Door(1, true);
    FloorCheckpoint& continued = Door(3, true);
    // Before the round starts the first floor's door ignores the runner, and the touch must not
    // use it up: the same door is touched again below and then counts.
    Touch(lobby);
    EXPECT_THAT(Fired("CONTROL_STARTED"), IsEmpty());

    // A first door for a later floor starts control by itself, without waiting for the round.
    Touch(continued);
    EXPECT_THAT(Fired("CONTROL_STARTED"), SizeIs(1));
    EXPECT_THAT(Fired("NEW_FLOOR_STARTED"), ElementsAre("3"));
    // Starting on floor 3 clears nothing, as no floor has been run yet.
    EXPECT_EQ(Store().GetTotalFloorsCleared(), 0);

    Events::ROUND_STARTED.FireEvent();
    Touch(lobby);
    EXPECT_THAT(Fired("NEW_FLOOR_STARTED"), ElementsAre("3", "1"));
}

TEST_F(FloorCheckpointTest, APassedDoorCountsItsFloorAndSpeedsTheRunnerUpOnce) {
    Play("tap StartButton; until CONTROL_STARTED; wait 0.5");
    FloorCheckpoint& door = Door(4, false);
    // Read before the touch, as the expected gain is added to it.
    const float speed = Characters(GetScene()).GetCurrentCharacterMotor()->GetCurrentRunSpeed();
    // The second contact must neither count the floor nor raise the speed again.
    for (int contact = 0; contact < 2; ++contact) Touch(door);
    Play("wait 0.3");

    // The "1" comes from the round's own first door, passed on the way to control.
    EXPECT_THAT(Fired("NEW_FLOOR_STARTED"), ElementsAre("1", "4"));
    EXPECT_EQ(Store().GetTotalFloorsCleared(), 1);
    // The gain is a share of the starting speed and not of the current one, so it is the same size
    // at any speed: a start of 10 and a multiplier of 1.1 would add 1.
    EXPECT_NEAR(Characters(GetScene()).GetCurrentCharacterMotor()->GetCurrentRunSpeed(),
                speed + Tuning().startRunSpeed * (Tuning().newFloorSpeedMultiplier - 1), 0.01f);
    // Both leaves are thrown on ahead of the runner.
    for (const Ref<RigidBody>& leaf : {door.RBDoorLeft, door.RBDoorRight})
        EXPECT_GT(leaf->Owner().Position().z, 61);
}

TEST_F(FloorCheckpointTest, EachDoorShowsItsFloorAndFromTenOnThrowsOneOfItsParties) {
    for (int floor = 1; floor <= 12; ++floor) {
        SCOPED_TRACE(floor);
        const FloorCheckpoint& door = Door(floor, false);
        // From floor 10 on the number carries a dot, so 9 shows as "9" and 10 as "10.".
        const std::string shown = floor < 10 ? std::to_string(floor) : fmt::format("{}.", floor);
        EXPECT_EQ(door.floorNum01->text, shown);
        EXPECT_EQ(door.floorNum02->text, shown);
        // Counts the active scenes without asking which one it is, as one of several may be
        // picked.
        const auto on = std::ranges::count_if(door.Floor10Scenes,
                                              [](const Ref<Object>& s) { return s->IsActive(); });
        EXPECT_EQ(on, floor < 10 ? 0 : 1);
    }
}

}  // namespace
}  // namespace klomb
