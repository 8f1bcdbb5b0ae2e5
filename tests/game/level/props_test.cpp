/*
 * Checks how level props behave over time: spinners, a prop that a bump sets loose, hanging
 * letters, a container that hands over its children, and a timed burst of particles. The tests
 * spawn objects from JSON through the Stage base, let frames or seconds pass, and then read the
 * components. The constructor must register the game's types before anything spawns, and the
 * destructor fails a test that left an entry in problems.
 */
#include "engine/animation/animator.h"
#include "engine/particles/emitter.h"
#include "engine/physics/rigid_body.h"
#include "game/game.h"
#include "support/stage.h"

namespace klomb {
namespace {

class PropsTest : public testing::Test, public Stage {
protected:
    PropsTest() { RegisterGame(content.Types()); }
    ~PropsTest() override { EXPECT_THAT(problems, testing::IsEmpty()); }
};

TEST_F(PropsTest, SpinnersTurnAtTheirSpeed) {
    // Each case runs for a second, and the clock goes on from one to the next.
    const std::pair<std::string_view, float> degreesTurned[] = {
        {R"("RandomBomb": {"eulerAngleVelocity": [0, 40, 0], "MoveDuration": 0.5})", 20},
        {R"("RandomBomb": {"eulerAngleVelocity": [0, 40, 0], "MoveDuration": 0.5})", 0},
        {R"("RandomBomb": {"eulerAngleVelocity": [0, 40, 0], "ContiniousVelocity": true})", 40},
        {R"("AddForce": {"eulerAngleVelocity": [0, 50, 0]})", 50},
        {R"("Rotator": {"Speed": [0, 60, 0], "RandomSpeed": true})", 60},
        {R"("Rotator": {"Speed": [0, 60, 0], "Active": false})", 0},
        {R"("ObjectRotate": {})", 5},
    };
    // The first two rows are equal yet expect 20 and 0. At 40 degrees a second for 0.5 s the first
    // turns 20; the second spawns when the shared clock is already a second on, past that
    // duration, and stays still.
    for (const auto& [component, degrees] : degreesTurned) {
        const Object& object = Spawn(fmt::format(
            R"({{"components": {{"RigidBody": {{"isKinematic": true}}, {}}}}})", component));
        RunSeconds(1);
        EXPECT_NEAR(object.LocalEulerAngles().y, degrees, 1) << component;
    }
}

TEST_F(PropsTest, OnlyTheRunnersFirstBumpSetsAPropOff) {
    Object& prop = Spawn(R"({"position": [0, 5, 0], "components": {
        "RigidBody": {"isKinematic": true, "useGravity": false, "drag": 0}, "BoxCollider": {},
        "Animator": {"machine": {}}, "WeaponOptions": {"anim": "."},
        "ActivateRigidBody": {"rigidBodyForce": [0, 2, 0]}}})");
    // Puts a kinematic box just under one unit to the right, so that the two boxes touch, then
    // removes it and runs two more frames. The contact is therefore over before the next bump,
    // which counts as a new one.
    const auto bump = [&](std::string tag) {
        Object& bumper =
            Spawn(R"({"components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}}})");
        bumper.tag = std::move(tag);
        bumper.SetPosition(prop.Position() + kRight * 0.999f);
        RunFrames(2);
        bumper.Destroy();
        RunFrames(2);
    };

    bump("Door");
    EXPECT_TRUE(prop.Get<RigidBody>()->isKinematic);
    EXPECT_TRUE(prop.Get<Animator>()->IsEnabled());
    bump("Player");
    bump("Player");
    // One push of 2 without gravity or drag leaves a speed near 2. A second push of that size
    // would bring it near 4, so this line also shows that the second bump added nothing.
    EXPECT_NEAR(prop.Get<RigidBody>()->velocity.y, 2, 0.3f);
    EXPECT_FALSE(prop.Get<Animator>()->IsEnabled());
}

TEST_F(PropsTest, LettersHoldUntilTheCountdownThenFallAndSpin) {
    for (
        const std::string_view component :
        {R"("TextSpawner": {"CountdownTime": 1, "ActivateSpin": true, "spinLow": 3, "spinHigh": 4})",
         R"("TextHeadSpawn": {"CountdownTime": 1})"}) {
        Object& word = Spawn(fmt::format(
            R"({{"position": [0, 9, 0], "components": {{{0}}},
            "children": [{{{1}}}, {{{1}, "position": [5, 0, 0]}}]}})",
            component, R"("components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}})"));
        RunSeconds(0.9f);
        // At 0.9 s the countdown of 1 s still holds the letters; the next check comes at 1.5 s,
        // after half a second of falling.
        EXPECT_EQ(word.Child(1).Position().y, 9);
        RunSeconds(0.6f);
        for (const Ref<RigidBody>& letter : word.AllBelow<RigidBody>()) {
            EXPECT_LT(letter->Owner().Position().y, 9) << component;
            EXPECT_GT(letter->angularVelocity.x, 2) << component;
        }
        word.Destroy();
    }
}

TEST_F(PropsTest, ChildrenOutliveTheirContainerWhereTheyStood) {
    Object& room =
        Spawn(R"({"children": [{"position": [1, 0, 0], "children": [{"name": "Chair"}, {}],
        "components": {"DeparentChildrenOnSpawn": {"childrenToDeparent": ["Chair"]}}}]})");
    RunFrames(1);
    ASSERT_EQ(room.Children().size(), 1u);
    EXPECT_EQ(room.Child(0).name, "Chair");
    EXPECT_EQ(room.Child(0).Position(), kRight);
}

TEST_F(PropsTest, ATimedBurstComesHalfASecondAfterGo) {
    Object& cannon = Spawn(R"({"components": {"Emitter": {}, "ParticlesTimedEmission": {}}})");
    RunSeconds(0.3f);
    // Waiting 0.3 s first shows that the delay counts from the message: nothing is out 0.45 s
    // after it, the whole burst is at 0.55 s.
    cannon.Send("Go");
    RunSeconds(0.45f);
    EXPECT_TRUE(cannon.Get<Emitter>()->Particles().empty());
    RunSeconds(0.1f);
    EXPECT_EQ(cannon.Get<Emitter>()->Particles().size(), 250u);
}

}  // namespace
}  // namespace klomb
