/*
 * Loads a scene from a JSON file in the tests folder and drives it directly: one test holds a
 * steering input while time runs, the other sends messages by name to a panel. Both then read the
 * state of components found by their object's name. The fixture loads the scene anew for each
 * test, and its destructor fails a test that left any problems reported.
 */
#include <fstream>

#include "engine/animation/animator.h"
#include "engine/animation/path_animator.h"
#include "engine/graphics/camera.h"
#include "engine/particles/emitter.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "platform/input.h"
#include "support/stage.h"

namespace klomb {
namespace {

class PrototypesTest : public testing::Test, public Stage {
protected:
    PrototypesTest() {
        // Registered before the load, so that the scene can build the game's components from their
        // names.
        RegisterGame(content.Types());
        std::ifstream file(TestsFolder() / "game/character/prototypes.json");
        content.Provide("prototypes.json", {std::istreambuf_iterator<char>(file), {}});
        scene.Load(content.Load<Template>("prototypes"));
    }
    ~PrototypesTest() override { EXPECT_THAT(problems, testing::IsEmpty()); }
};

TEST_F(PrototypesTest, TheDummyWalksIntoTheSharkAndFallsBleeding) {
    scene.Service<Input>().horizontal = -1;
    RunSeconds(0.5f);
    EXPECT_NEAR(scene.Find<Animator>("Dummy")->Parameters().at("Velocity"), 4, 0.01f);
    EXPECT_EQ(scene.Find<PathAnimator>("Track")->velocityBias, -0.5f);
    EXPECT_TRUE(scene.Find<Emitter>("Head")->Particles().empty());

    // At half a second the dummy still walked and nothing bled; this brings the total to two
    // seconds, by when the fall must have begun.
    RunSeconds(1.5f);
    EXPECT_FALSE(scene.Find<Animator>("Dummy")->IsEnabled());
    EXPECT_EQ(scene.Find<Emitter>("Head")->bursts.size(), 6u);
    EXPECT_EQ(scene.Find<Emitter>("Neck")->rate, 500);
    RunSeconds(2);
    EXPECT_LT(scene.Find("head_controller")->Position().y, 1.2f);
}

TEST_F(PrototypesTest, ProfilesFrameTheCameraAndTheCycleWraps) {
    Object& panel = *scene.Find("Panel");
    const Camera& camera = *scene.Find<Camera>("Camera A");
    const struct {
        std::string_view method;
        Argument argument;
        std::string_view description;
        bool orthographic;
        // For an orthographic profile the lens is the camera's size, otherwise its field of view.
        float lens, nearClip, height;
    } steps[] = {
        {"TestOrthoAngleCam", {}, "Slant", true, 14, -10, 14},
        {"CamBTBToggled", false, "Slant", true, 14, -10, 14},
        {"CamATBToggled", true, "Above", false, 55, 0.01f, 9},
        {"SwitchCameraProfile", "drone", "Above", false, 55, 0.01f, 9},
        {"SwitchCameraProfile", "firstPerson", "Eyes", false, 80, 0.01f, 2.4f},
    };
    // The steps share one scene, so their order counts: the false sent second must leave the
    // slanted profile in place.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.method);
        ASSERT_TRUE(panel.Send(step.method, step.argument));
        EXPECT_EQ(panel.Get<Text>()->text, step.description);
        EXPECT_EQ(camera.orthographic, step.orthographic);
        EXPECT_EQ(step.orthographic ? camera.size : camera.fieldOfView, step.lens);
        EXPECT_EQ(camera.near, step.nearClip);
        EXPECT_EQ(camera.Owner().Position().y, step.height);
    }

    for (const std::string_view name : {"Camera B", "Camera A"}) {
        panel.Send("CycleCam");
        EXPECT_EQ(Camera::Main(scene)->Owner().name, name);
    }
}

}  // namespace
}  // namespace klomb
