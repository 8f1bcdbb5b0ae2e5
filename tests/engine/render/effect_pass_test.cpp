/*
 * Draws one see-through object at a time near a red disc and a solid box, and reads the middle
 * pixel to learn what ended up in front. The window is opened before the renderer, and a frame
 * runs before each drawing so that the emitter has its particle.
 */
#include "engine/render/renderer.h"
#include "platform/window.h"
#include "support/stage.h"

namespace klomb {
namespace {

TEST(EffectPass, BlendsSortsAndHidesBehindSolidThings) {
    // The camera looks along z from -10, so a smaller depth is nearer. Half white over red (229,
    // 56, 59) gives (242, 156, 157); glowing black adds nothing. A sorting order beats the disc's
    // depth, but at depth 5 the box still hides the sprite.
    const struct {
        std::string_view components;  // of an object near a red disc at depth 0 and a box at 3
        float depth;
        glm::ivec3 middle;
    } cases[] = {
        {R"("SpriteRenderer": {"color": "white@0.5"})", -1, {242, 156, 157}},
        {R"("SpriteRenderer": {"color": "black", "glow": 1})", -1, {229, 56, 59}},
        {R"("SpriteRenderer": {})", 1, {229, 56, 59}},
        {R"("SpriteRenderer": {"sortingOrder": 1})", 1, {255, 255, 255}},
        {R"("SpriteRenderer": {"sortingOrder": 1})", 5, {229, 56, 59}},
        {R"("LineRenderer": {"points": [[-1, 0, 0], [1, 0, 0]], "width": 1, "color": "gem"})",
         -1,
         {39, 224, 197}},
        {R"("Emitter": {"bursts": [[0, 1]], "startSpeed": 0, "startSize": 2, "startColors": ["gem"]})",
         -1,
         {39, 224, 197}},
    };
    Stage stage;
    const Window window(Window::Mode::Hidden);
    Renderer renderer(stage.scene);
    stage.Spawn(R"({"components": {"SpriteRenderer": {"color": "red"}}, "children": [
        {"position": [0, 0, -10], "components": {"Camera": {"orthographic": true, "size": 1}}},
        {"position": [0, 0, 3], "components": {"MeshRenderer": {"model": {"box": 1}}}}]})");

    for (const auto& c : cases) {
        Object& object = stage.Spawn(fmt::format(
            R"({{"position": [0, 0, {}], "components": {{{}}}}})", c.depth, c.components));
        stage.RunFrames(1);
        renderer.Draw({36, 64});
        // The centre of a picture 36 by 64.
        const Pixel pixel = renderer.Screenshot().At(18, 32);
        EXPECT_LT(glm::distance(Vec3(pixel.r, pixel.g, pixel.b), Vec3(c.middle)), 4)
            << c.components;
        // Leaves the disc and box alone for the next case.
        object.Destroy();
    }
}

}  // namespace
}  // namespace klomb
