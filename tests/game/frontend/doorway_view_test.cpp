/*
 * Checks which objects a DoorwayView leaves undrawn, given where the camera stands and where the
 * key light points. Drawn builds a new scene from three vectors, runs one frame and reports
 * whether the crate's renderer is enabled. From inside the room, a crate beyond the walls may go
 * undrawn unless the door or its shadow shows it; from the lobby nothing is hidden.
 */
#include "game/frontend/rewards/doorway_view.h"

#include <fmt/format.h>

#include "engine/graphics/mesh_renderer.h"
#include "game/game.h"
#include "support/stage.h"

namespace klomb {
namespace {

/// A room 11.6 wide with its door in the far wall, as the break rooms have, a camera and a key
/// light; and one crate somewhere.
class DoorwayViewTest : public testing::Test {
protected:
    DoorwayViewTest() { RegisterGame(stage.content.Types()); }

    /// Whether the crate at `crate` is drawn once a frame has run.
    bool Drawn(Vec3 crate, Vec3 eye, Vec3 light) {
        stage.scene.Clear();
        // Doubled braces are literal JSON braces for fmt; the nine single pairs take the eye, the
        // light and the crate in that order.
        stage.Spawn(fmt::format(R"({{"children": [
            {{"name": "Room", "components": {{"DoorwayView": {{
                "interiorMin": [-5.8, 0, -11.15], "interiorMax": [5.8, 8, 7.4],
                "doorMin": [-1.4, 0], "doorMax": [1.4, 5.2]}}}}}},
            {{"name": "Eye", "position": [{}, {}, {}], "components": {{"Camera": {{}}}}}},
            {{"name": "Key", "rotation": [{}, {}, {}], "components": {{"Light": {{}}}}}},
            {{"name": "Crate", "position": [{}, {}, {}],
              "components": {{"MeshRenderer": {{"model": [{{"box": [1, 1, 1]}}]}}}}}}]}})",
                                eye.x, eye.y, eye.z, light.x, light.y, light.z, crate.x, crate.y,
                                crate.z));
        stage.RunFrames(1);
        return stage.scene.Find<MeshRenderer>("Crate")->IsEnabled();
    }

    Stage stage;
};

TEST_F(DoorwayViewTest, LeavesUndrawnFromInsideOnlyWhatNeitherTheDoorNorAShadowShows) {
    // The room spans z from -11.15 to 7.4, so the first eye is inside near one end and the second
    // is 2.1 beyond the door wall.
    const Vec3 inside{0, 6.4, -10.6}, lobby{0, 4.4, 9.5};
    const Vec3 overhead{90, 0, 0}, slanting{45, 90, 0};  // the key light straight down, or to +x
    const struct {
        const char* name;
        Vec3 crate, eye, light;
        bool drawn;
    } cases[] = {
        {"in the room", {3, 0.5, 0}, inside, overhead, true},
        {"behind a side wall", {-9, 0.5, 0}, inside, overhead, false},
        {"in sight through the door", {0, 1, 20}, inside, overhead, true},
        {"beyond the far wall, out of the door's sight", {8, 1, 20}, inside, overhead, false},
        {"behind a side wall, its shadow thrown into the room",
         {-7, 2.5, 0},
         inside,
         slanting,
         true},
        {"seen from the lobby", {-9, 0.5, 0}, lobby, overhead, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Drawn(c.crate, c.eye, c.light), c.drawn);
    }
    EXPECT_THAT(stage.problems, testing::IsEmpty());
}

TEST_F(DoorwayViewTest, DrawsAgainWhatItHidOnceTheCameraLeaves) {
    ASSERT_FALSE(Drawn({-9, 0.5, 0}, {0, 6.4, -10.6}, {90, 0, 0}));
    // Moves the camera in the same scene instead of calling Drawn, which would build a new crate
    // that had not been hidden.
    stage.scene.Find("Eye")->SetPosition({0, 4.4, 9.5});
    stage.RunFrames(1);
    EXPECT_TRUE(stage.scene.Find<MeshRenderer>("Crate")->IsEnabled());
}

}  // namespace
}  // namespace klomb
