/*
 * Tries small helper components by spawning objects from JSON text, running the stage for some
 * time and reading the resulting state. No game is launched; the fixture registers the game's
 * component types so that the texts can name them. Problems reported along the way fail the test
 * at teardown.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/core/helpers/motion_helpers.h"
#include "game/game.h"
#include "support/stage.h"

namespace klomb {
namespace {

class HelpersTest : public testing::Test, public Stage {
protected:
    HelpersTest() { RegisterGame(content.Types()); }
    ~HelpersTest() override { EXPECT_THAT(problems, testing::IsEmpty()); }
};

TEST_F(HelpersTest, ATriggerGoesBeforeAStateAndAStateBeforeAnOffset) {
    // The expected times are offset plus speed times 0.1 seconds, over a length of 1: 0 + 0.1 =
    // 0.1, 0.5 + 0.1 = 0.6, and 0.25 + 2 * 0.1 = 0.45. The first row shows that a trigger leaves
    // the offset unused.
    const struct {
        std::string_view fields, state;
        float normalizedTime;
    } cases[] = {
        {R"("TriggerName": "Wave", "StateName": "Nod", "timeOffset": 0.5)", "Wave", 0.1f},
        {R"("StateName": "Nod", "timeOffset": 0.5)", "Nod", 0.6f},
        {R"("timeOffset": 0.25, "SpeedClip": 2)", "Idle", 0.45f},
    };
    for (const auto& c : cases) {
        // Doubled braces stand for single ones in the format. The state machine is passed as an
        // argument, so its own braces stay as they are.
        const Object& object = Spawn(fmt::format(
            R"({{"components": {{"SetAnimatorTrigger": {{{}}}, "Animator": {}}}}})", c.fields,
            R"({"machine": {"states": {"Idle": {"length": 1}, "Wave": {"length": 1}, "Nod": {"length": 1}}}})"));
        RunSeconds(0.1f);
        EXPECT_EQ(object.Get<Animator>()->CurrentState(), c.state);
        EXPECT_NEAR(object.Get<Animator>()->NormalizedTime(), c.normalizedTime, 0.04f) << c.fields;
    }
    // With no Animator on the object, the trigger must pass without a problem, which the
    // destructor checks.
    Spawn(R"({"components": {"SetAnimatorTrigger": {"TriggerName": "Wave"}}})");
}

TEST_F(HelpersTest, EveryEnablingSchedulesItsOwnDisabling) {
    Object& object = Spawn(R"({"components": {"DiasbleAtStart": {"delayTime": 1}}})");
    const Ref<Object> doomed =
        Spawn(R"({"components": {"DiasbleAtStart": {"disableType": "Destroy"}}})");
    RunSeconds(0.5f);
    EXPECT_FALSE(doomed);
    object.SetActive(false);
    // The enablings fall at 0, 0.5 and 1.1 seconds, with a delay of 1. The first one's disabling
    // comes at 1.0, within the 0.6 seconds up to 1.1, and the second one's at 1.5, within the 0.5
    // seconds up to 1.6. Switching the object off in between cancels neither.
    for (const float seconds : {0.6f, 0.5f}) {
        object.SetActive(true);
        RunSeconds(seconds);
        EXPECT_FALSE(object.IsActive());
    }
}

TEST_F(HelpersTest, FollowersArriveAtTheRequestedWaypoint) {
    Object& track = Spawn(R"({"components": {"GotoWaypoint": {"requestedWaypoint": 2},
        "PathAnimator": {"target": "Cart", "playing": false, "loop": false,
            "waypoints": [{"position": 0}, {"position": [2, 0, 3]}, {"position": [0, 0, 9]}]}},
        "children": [{"name": "Cart"},
            {"components": {"MatchTransInEdit": {"targTrans": "../Cart"}}},
            {"components": {"SampleTargetAgent": {"target": "../Cart"}, "NavigationAgent": {}}}]})");
    RunSeconds(1);
    // The waypoint requested in the text does not move the cart; only the change below sets it
    // going.
    EXPECT_EQ(track.Child(0).Position(), kZero);
    // Waypoints count from 0, so 1 is the one at (2, 0, 3).
    track.Get<GotoWaypoint>()->requestedWaypoint = 1;
    RunSeconds(3);
    for (const auto& follower : track.Children()) {
        EXPECT_LT(glm::distance(follower->Position(), {2, 0, 3}), 0.05f);
    }
}

TEST_F(HelpersTest, ACubesSoftNormalsPointOutOfItsCorners) {
    for (const std::string_view method : {"Simple", "AngularDeviation"}) {
        const Object& cube = Spawn(fmt::format(
            R"({{"components": {{"MeshRenderer": {}, "SoftNormalsToVertexColor": {{"method": "{}", "generateOnAwake": true}}}}}})",
            R"({"model": {"box": [2, 2, 2], "bevel": 0}})", method));
        for (const Vertex& vertex : cube.Get<MeshRenderer>()->ShownMesh()->vertices) {
            // Green holds the y of the normal, mapped from -1..1 to 0..255. A corner at (1, 1, 1)
            // has y = 0.577 after normalizing, which gives about 201, and one at the bottom gives
            // about 54. The tolerance of 1 covers rounding to a whole number.
            EXPECT_NEAR(vertex.color.g, 255 * (0.5f + 0.5f * glm::normalize(vertex.position).y), 1);
        }
    }
}

}  // namespace
}  // namespace klomb
