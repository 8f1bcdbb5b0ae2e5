/*
 * Runs the spawner in a small level without a runner and checks the depths at which posts and
 * doors appear. The tests move the spawn boundary by hand in place of a runner's progress, then
 * let frames pass so that the spawner can catch up. The constructor takes it through subscription,
 * loading, the first door and the start of the round, in that order, so a test starts with a
 * section about to be placed.
 */
#include "game/level/entity_spawner.h"

#include "support/booted_stage.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// All four floor line fields point at the same object, as these tests look at positions alone.
constexpr std::string_view kLevel = R"({ "children": [
  { "name": "_GAME CONTROLLER", "components": { "GameController": { "floorLength": 30 } } },
  { "name": "_DATA CONTROLLER", "components": { "EntitySaveDataController": {} } },
  { "name": "_THEME CONTROLLER", "components": { "ThemeController": {} } },
  { "name": "SpawnBoundary", "position": [0, 0, 30] },
  { "name": "Left Bar Default" },
  { "name": "Right Bar Default" },
  { "name": "Line", "children": [{ "components": { "MeshRenderer": {} } }] },
  { "name": "Spawner", "components": { "EntitySpawner": {
    "checkpointPrefabs": [null, "door", "door", "door", "door", "door", "door", "door", "door", "door"],
    "floorLineMaterials": [{}], "lobbyFloorLineMat": {},
    "leftFloorAheadLine": "#Line", "rightFloorAheadLine": "#Line",
    "leftFloorBehindLine": "#Line", "rightFloorBehindLine": "#Line",
    "trapSectionPrefabFolder": "plans"
  } } }
] })";

/// A level without a runner. A floor is 30 long, and every section 12, with posts at 0 and 8.
class EntitySpawnerTest : public testing::Test, public BootedStage {
protected:
    EntitySpawnerTest() {
        content.Provide("door.json", R"({ "name": "Door", "tag": "Door", "components": {
            "FloorCheckpoint": { "RBDoorLeft": "Leaf", "RBDoorRight": "Leaf", "clearanceLine": "Leaf" } },
            "children": [{ "name": "Leaf", "position": [0, 0, -3], "components": { "RigidBody": {} } }] })");
        content.Provide("post.json", R"({ "tag": "Post", "components": { "RoundObject": {} } })");
        content.Provide("plans/trap.json", R"({ "base": "sections/_section",
            "with": { "length": 12, "rows": [["post", [0, 0, 0]], ["post", [0, 0, 8]]] } })");
        // Has the shape of the trap section, so the depths come out the same whichever of the two
        // is picked.
        content.Provide("plans/reward.json",
                        R"({ "base": "plans/trap", "with": { "type": "Reward" } })");
        spawner = Spawn(kLevel).GetBelow<EntitySpawner>();
        // Has to come before the events below, or the spawner would not hear them.
        spawner->Subscribe();
        Events::LOAD_1_SCRIPTS.FireEvent();
        // The door at 12 is what the first section is measured from: its first post stands 5
        // further on, at 17.
        spawner->SetFirstDoorSpawned(1, {0, 0, 12});
        Events::ROUND_STARTED.FireEvent();
    }
    ~EntitySpawnerTest() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    std::vector<float> Depths(std::string_view tag) {
        std::vector<float> depths;
        for (const Ref<Object>& object : scene.FindTagged(tag))
            depths.push_back(object->Position().z);
        return depths;
    }
    void MoveLine(float z) { scene.Find("SpawnBoundary")->SetPosition({0, 0, z}); }

    Ref<EntitySpawner> spawner;
};

TEST_F(EntitySpawnerTest, FillsAFloorThenEndsItWithADoorAndAGap) {
    RunSeconds(3);
    // Posts at 17 and 25 make the first section. It is 12 long, so the next one starts at about
    // 29, with a tolerance as its place is not exact.
    EXPECT_THAT(Depths("Post"),
                ElementsAre(17, 25, FloatNear(29.1f, 0.2f), FloatNear(37.1f, 0.2f)));
    // The door at 48 ends the floor, and even with the line at 57 no post follows; at 59 the next
    // one stands right on the line.
    for (const float z : {42.0f, 57.0f}) {
        MoveLine(z);
        RunSeconds(1);
        EXPECT_THAT(Depths("Door"), ElementsAre(48));
        EXPECT_EQ(Depths("Post").size(), 4u);
    }
    MoveLine(59);
    RunFrames(1);
    EXPECT_EQ(Depths("Post").back(), 59);
}

TEST_F(EntitySpawnerTest, ASectionKeepsItsShapeAcrossAnOriginShift) {
    RunFrames(2);
    // Comes while the section is being placed. The post at 17 moves to 7, and the other must
    // follow at 15; measured from the old start it would stand at 25.
    Events::COORDINATE_RESET.FireEvent(10);
    MoveLine(20);
    RunSeconds(0.2f);
    EXPECT_THAT(Depths("Post"), ElementsAre(7, 15));
}

TEST_F(EntitySpawnerTest, KeepsClearOfActiveRecordLinesOnly) {
    Object& shown = Spawn(R"({ "position": [0, 0, 7.5] })");
    // Lies exactly where the second post belongs, so that post would be missing if inactive lines
    // counted. The active line at 7.5 costs the post at 17.
    Object& hidden = Spawn(R"({ "position": [0, 0, 25], "active": false })");
    spawner->SetHighScoreLines({hidden, shown});
    RunSeconds(0.3f);
    EXPECT_THAT(Depths("Post"), ElementsAre(25));
}

TEST_F(EntitySpawnerTest, AResetEndsTheSectionBeingPlaced) {
    RunFrames(2);
    // If the old section went on after the reset, its posts would turn up beside those of the new
    // round.
    Events::ROUND_RESET.FireEvent(ResetType::QuickRestart);
    Events::ROUND_STARTED.FireEvent();
    RunSeconds(0.3f);
    EXPECT_THAT(Depths("Post"), ElementsAre(17, 25));
}

}  // namespace
}  // namespace klomb
