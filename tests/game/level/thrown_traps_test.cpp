/*
 * Checks the traps that throw or drop things, along with what dynamite and loose objects do when
 * the runner touches them. Trap builds a small trap around one behaviour, and Things finds the
 * bodies named "Thing" in the scene, so that a test can count them, time them and see where they
 * start. Most tests set a trap off by message, then run frames, while touches are passed straight
 * to the handlers. The order matters where a test reads a start position, since a released body
 * moves as soon as a frame runs.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/game.h"
#include "game/level/traps/ball_traps.h"
#include "game/level/traps/dynamite_traps.h"
#include "game/model/entities.h"
#include "support/stage.h"

namespace klomb {
namespace {

// What the traps throw: a body that hangs where it is made until it is released.
constexpr std::string_view kThing = R"({ "name": "Thing", "components": {
    "RigidBody": { "isKinematic": true }, "SphereCollider": {}, "MeshRenderer": { "castShadows": false,
    "model": [{ "sphere": 0.5 }] } } })";

class ThrownTrapsTest : public testing::Test, public Stage {
protected:
    ThrownTrapsTest() { RegisterGame(content.Types()); }

    /// A trap on `behaviour` with those fields and children, in which "$thing" is `kThing`.
    Object& Trap(std::string_view behaviour, std::string_view fields,
                 std::string_view children = "") {
        // The animator gets the states that these behaviours play, whichever of them is under
        // test. The doubled braces are literal ones for the formatter, and single ones mark the
        // behaviour, its fields and the children.
        std::string json = fmt::format(R"({{ "name": "Trap", "components": {{ "EntityTrap": {{}},
            "{}": {{ {} }}, "BoxCollider": {{ "size": [4, 1, 2], "isTrigger": true }}, "Animator": {{ "machine": {{ "states": {{ "Idle": {{}}, "Activate": {{}},
            "Dynamite Drop In": {{ "length": 9 }} }} }} }} }}, "children": [{}] }})",
                                       behaviour, fields, children);
        // Each pass replaces the first mark left, six characters long. It ends because `kThing`
        // does not contain the mark itself.
        for (std::size_t at; (at = json.find("$thing")) != std::string::npos;) {
            json.replace(at, 6, kThing);
        }
        Object& trap = Spawn(json);
        trap.Get<EntityTrap>()->SetEntityData("");
        return trap;
    }

    /// The things anywhere in the scene, thrown off or still held.
    std::vector<Object*> Things() {
        std::vector<Object*> found;
        // Finds bodies by name wherever they hang. The thing given to a trap as a field is a
        // pattern and is not counted, only the copies made from it. The pointers hold until the
        // objects are destroyed, for example by scene.Clear.
        scene.ForEach<RigidBody>([&](RigidBody& body) {
            if (body.Owner().name == "Thing") found.push_back(&body.Owner());
        });
        return found;
    }
};

TEST_F(ThrownTrapsTest, EachTrapThrowsItsCountOnceHoweverOftenItIsSetOff) {
    const struct {
        std::string_view behaviour, fields;
        int low, high;
    } cases[] = {
        {"TrapSpikeballData", R"("spikeBall": $thing)", 1, 1},
        {"TrapSpikeball3ShotData", R"("spikeBall": $thing)", 3, 3},
        {"TrapBowlingBallRainData", R"("bowlingBall": $thing)", 4, 11},
        {"TrapBowlingBallRainData", R"("bowlingBall": $thing, "minSpawnAmount": 6,
            "maxSpawnAmount": 6)",
         6, 6},
        {"TrapArrows", R"("bowlingBall": $thing, "WarningUIAnimator": ".", "MaxSpawnAmount": 3)", 9,
         9},
        {"TrapPencilArrowsData", R"("pencilObject": $thing, "TriggerCollider": ".",
            "_minSpawnAmount": 5, "_maxSpawnAmount": 5, "spawnDuration": 0.5)",
         5, 5},
        {"TrapDynamiteBlastingZoneData", R"("dynamiteSpawn": $thing, "spawnLocation": ".",
            "spawnAmount": 4, "spawnFrequency": 0.1)",
         4, 4},
    };
    for (const auto& [behaviour, fields, low, high] : cases) {
        // These start outside the expected range, so the first copy sets both. The rain throws 4
        // to 11 balls, and 40 copies are there to meet both ends: were the eight counts equally
        // likely, one given end would be missed with a chance of (7/8)^40, about 0.5 percent.
        int fewest = 100, most = 0;
        for (int copy = 0; copy < 40; ++copy) {
            scene.Clear();
            Object& trap = Trap(behaviour, fields);
            Object& runner = Spawn(R"({ "tag": "Player" })");
            // Three attempts, a frame apart, must throw no more than one does.
            for (int time = 0; time < 3; ++time) {
                trap.Send("ActivateTriggeredTrap");
                // TrapArrows is set off by the runner entering its trigger as well, so it gets
                // both; for the other behaviours the lookup is empty and the call is skipped.
                if (const auto arrows = trap.Get<TrapArrows>())
                    arrows->OnTriggerEnter({runner, kZero});
                RunFrames(1);
            }
            // Long enough for the slowest rows, such as pencils spread over 0.5 s or four sticks
            // 0.1 s apart.
            RunSeconds(1);
            const int count = std::ssize(Things());
            fewest = std::min(fewest, count);
            most = std::max(most, count);
        }
        EXPECT_EQ(fewest, low) << behaviour << fields;
        EXPECT_EQ(most, high) << behaviour << fields;
    }
}

TEST_F(ThrownTrapsTest, ABlastingZoneDropsEachStickOnTimeAcrossItsWidthOnly) {
    Object& zone = Trap("TrapDynamiteBlastingZoneData", R"("dynamiteSpawn": $thing,
        "spawnLocation": ".", "spawnAmount": 3, "spawnFrequency": 0.5)");
    zone.SetPosition({1, 8, 20});
    zone.Send("ActivateTriggeredTrap");
    std::vector<float> drops;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        // Notes the time once for each thing that is new since the last frame. The look comes
        // before the frame runs, so a stick dropped by the message itself is noted at exactly 0.
        // With a spawnFrequency of 0.5, which is a gap in seconds and not a rate, the others
        // follow at 0.5 and 1.
        for (std::size_t fell = drops.size(); fell < Things().size(); ++fell) {
            drops.push_back(frame * kFrame);
        }
        RunFrames(1);
    }
    EXPECT_THAT(drops, testing::ElementsAre(0, testing::FloatNear(0.5f, 0.02f),
                                            testing::FloatNear(1.0f, 0.02f)));
    for (const Object* stick : Things()) {
        // The trap's box is 4 wide and the zone stands at x 1, so sticks fall between -1 and 3.
        // Though the box is 2 deep, z must not vary.
        EXPECT_NEAR(stick->Position().x, 1, 2);
        EXPECT_EQ(stick->Position().z, 20);
    }
}

TEST_F(ThrownTrapsTest, TheThreeShotsStartFromTheSamePointsOfTheTrapHoweverItStands) {
    Object& trap =
        Trap("TrapSpikeball3ShotData", R"("spikeBall": $thing, "_spawnVelocity": [-30, -20])");
    // The turn and the scale are there to show up a start point worked out in world space: the
    // local positions below would then differ.
    trap.SetPosition({-2, 0, 40});
    trap.SetLocalEulerAngles({0, 180, 0});
    trap.SetLocalScale(Vec3{2});
    trap.Send("ActivateTriggeredTrap");
    // Read before a frame runs, while the balls are still at their start points.
    const std::vector<Object*> balls = Things();
    const Vec3 muzzles[] = {{10, -1, 4}, {11, -1, 7}, {12, -1, 10}};
    // Stops at a wrong count, since the loop below uses the same index for both lists.
    ASSERT_EQ(balls.size(), std::size(muzzles));
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(balls[i]->Parent(), &trap);
        // The trap is scaled by 2, and the balls must not grow with it.
        EXPECT_NEAR(balls[i]->Scale().x, 0.5f, 1e-4f);
        EXPECT_LT(glm::distance(balls[i]->LocalPosition(), muzzles[i]), 1e-4f) << i;
    }
    for (const Object* ball : Things()) EXPECT_FALSE(ball->Get<RigidBody>()->isKinematic);
}

TEST_F(ThrownTrapsTest, PlacedDynamiteWaitsForTheRunnerAndDroppedDynamiteFallsAtOnce) {
    for (const bool dropped : {false, true}) {
        scene.Clear();
        // The single child "Fx" serves all the particle, sprite and sound fields, which this test
        // does not look at. The body that falls is the other child, "Thing".
        Object& stick =
            Trap("TrapDynamiteDropData",
                 fmt::format(R"("isSpawnedDynamite": {}, "atvRigidBody": "Thing",
                "explosionParticles": "Fx", "smokeParticles": "Fx", "sparkParticles": "Fx",
                "burnedExplosionSprite": "Fx", "explodeSource": "Fx")",
                             dropped),
                 R"($thing, { "name": "Fx", "components": { "Emitter": {}, "AudioSource": {} } })");
        RunFrames(1);
        Animator& animator = *stick.Get<Animator>();
        const RigidBody& body = *stick.Find("Thing")->Get<RigidBody>();
        // Before any touch the two kinds differ: dropped dynamite plays its fall at 1.8 times the
        // speed from the first frame, while placed dynamite stays in another state at normal
        // speed.
        EXPECT_EQ(animator.CurrentState() == "Dynamite Drop In", dropped) << dropped;
        EXPECT_EQ(animator.speed, dropped ? 1.8f : 1) << dropped;
        stick.Send("ActivateTriggeredTrap");
        RunFrames(1);
        // The message alone releases neither kind. It takes the runner's touch below, after which
        // both play the fall and let the body go.
        EXPECT_EQ(body.isKinematic, true) << dropped;
        stick.Get<TrapDynamiteDropData>()->OnTriggerEnter({Spawn(R"({ "tag": "Player" })"), kZero});
        RunFrames(1);
        EXPECT_EQ(animator.CurrentState(), "Dynamite Drop In") << dropped;
        EXPECT_FALSE(body.isKinematic) << dropped;
    }
}

TEST_F(ThrownTrapsTest, DynamiteCharsTheWholeRunnerThatTouchesItAndNothingElse) {
    Object& stick = Spawn(R"({ "components": { "TrapDynamiteHelper": {} } })");
    auto& helper = *stick.Get<TrapDynamiteHelper>();
    constexpr std::string_view kBody = R"({ "tag": "$tag", "components": { "MeshRenderer": {} },
        "children": [{ "name": "Shin", "tag": "$tag", "components": { "MeshRenderer": {} } }] })";
    const auto body = [&](std::string_view tag) -> Object& {
        std::string json(kBody);
        // The tag occurs twice, on the body and on its shin, and both marks are replaced. It ends
        // because the tags used here do not contain the mark.
        for (std::size_t at; (at = json.find("$tag")) != std::string::npos;)
            json.replace(at, 4, tag);
        return Spawn(json);
    };
    Object& desk = body("Untagged");
    Object& runner = body("Player");
    // The hits land on a child, not on the root, so the runner can only turn black all over if the
    // helper goes beyond the part that it was given.
    helper.OnCollisionEnter({desk.Child(0), kZero});
    helper.OnCollisionEnter({runner.Child(0), kZero});
    for (const auto& part : desk.AllBelow<MeshRenderer>()) EXPECT_NE(part->color, kBlack);
    for (const auto& part : runner.AllBelow<MeshRenderer>()) EXPECT_EQ(part->color, kBlack);
}

TEST_F(ThrownTrapsTest, ALooseObjectFliesOffAtEveryHitOfTheRunnerOnly) {
    Object& box = Spawn(R"({ "components": { "RigidBody": { "mass": 2, "isKinematic": true,
        "useGravity": false, "drag": 0 }, "BoxCollider": {}, "TrapPush": { "PushForceMin": [0, 4, 6],
        "PushForceMax": [0, 4, 6] } } })");
    auto& push = *box.Get<TrapPush>();
    const RigidBody& body = *box.Get<RigidBody>();
    push.OnCollisionEnter({Spawn("{}"), kZero});
    RunFrames(1);
    EXPECT_TRUE(body.isKinematic);
    // Equal minimum and maximum leave nothing to chance: an impulse of 6 on a mass of 2 adds 3
    // along z. With gravity and drag off, the speed stays between hits, so the second brings it to
    // 6.
    for (const float times : {1.0f, 2.0f}) {
        push.OnCollisionEnter({Spawn(R"({ "tag": "Player" })"), kZero});
        RunFrames(1);
        EXPECT_FALSE(body.isKinematic);
        EXPECT_NEAR(body.velocity.z, 3 * times, 0.1f);
    }
}

}  // namespace
}  // namespace klomb
