/*
 * Renders small scenes in a hidden window and compares single pixels, or whole pictures, with what
 * light, materials, effects and panels should give. The Drawing fixture looks straight down on a
 * white floor with a block above it; At turns a floor position into a pixel, so the tests speak in
 * world units. RedRing is an image effect that also counts how often its camera was drawn. A
 * hidden window comes before the renderer, and a Draw or Render must come before its picture is
 * read back.
 */
#include "engine/render/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "platform/window.h"
#include "support/stage.h"

namespace klomb {
namespace {

constexpr glm::ivec2 kPicture = kDesignSize / 2.0f;

MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << fmt::format("is {}, {}, {}", arg.r, arg.g, arg.b);
    // Fourteen steps in each channel leave room for differences in rounding and shading between
    // graphics devices.
    return std::abs(arg.r - r) <= 14 && std::abs(arg.g - g) <= 14 && std::abs(arg.b - b) <= 14;
}

/// Rings the object "Block" in red.
class RedRing final : public Component, public ImageEffect {
public:
    int pictures = 0;

    void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override {
        ++pictures;
        Graphics& graphics = Service<Graphics>();
        const auto mask = graphics.Temporary(source.Size());
        const auto blurred = graphics.Temporary(source.Size() / 2);
        const auto ring = graphics.Temporary(source.Size());
        // The order matters, as each command reads what an earlier one wrote. Blurring spreads the
        // mask past its outline, and subtracting the mask takes the inside away again, so only a
        // rim outside the object is left to tint red.
        graphics.Execute(
            {MaskCommand{
                 *Owner().Get<Camera>(), {GetScene().Find<MeshRenderer>("Block")}, *mask, true},
             BlurCommand{*mask, *blurred, 6}, SubtractCommand{*blurred, *mask, *ring},
             TintCommand{source, *ring, destination, {1, 0, 0, 1}, true}});
    }
};

/// A white floor 8 across, seen from straight above, with a block floating over its middle.
class Drawing : public testing::Test {
protected:
    Drawing() {
        stage.Spawn(R"({"name": "Lighting", "rotation": [45, 58, 0], "components":
            {"AmbientLight": {"color": "white*0.6"}, "Light": {"intensity": 0.43}}})");
        Show(R"("model": [{"plane": 8}])");
        // The name lets RedRing and the tests find the block.
        Show(R"("model": [{"box": [2, 0.4, 2], "at": [0, 2, 0], "color": "wood"}])").name = "Block";
    }

    Object& Show(std::string_view fields) {
        return stage.Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{{}}}}}}})", fields));
    }
    Pixel At(const Pixels& picture, float x, float z) const {
        // Screen positions count upwards while picture rows count downwards, hence the 1 - y.
        // Working in shares of the design size makes this right for a picture of any size.
        const Vec2 share = camera.WorldToScreen({x, 0, z}) / kDesignSize;
        return picture.At(share.x * picture.width, (1 - share.y) * picture.height);
    }

    // The camera below is spawned into this stage, so the stage has to be declared first.
    Stage stage;
    Camera& camera = *stage
                          .Spawn(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "components":
        {"Camera": {"orthographic": true, "size": 8, "background": "navy"}}})")
                          .Get<Camera>();
};

TEST_F(Drawing, AFrameShowsLightShadowAndEachKindOfMaterial) {
    // Black at half alpha over the white floor gives 255 / 2, about 128.
    Show(R"("model": [{"plane": 1, "at": [-3, 1, 3]}], "color": "black@0.5")");
    Show(
        R"("model": [{"plane": 1, "at": [-3, 1, 5], "color": "red"}], "material": {"greyscale": true})");
    // The floor ends at z = 4, so this plane lies over the navy background. Half white adds 128 to
    // each channel: (47, 66, 119) becomes (175, 194, 247).
    Show(
        R"("model": [{"plane": 1, "at": [0, 1, 5]}], "material": {"blend": "Additive", "color": "white@0.5", "unlit": true})");
    // The scale of -1 carries the plane from x = 3 to x = -3 and turns its triangles inside out;
    // it must still be seen from above.
    Show(R"("model": [{"plane": 1, "at": [3, 1, -3], "color": "teal"}])").SetLocalScale({-1, 1, 1});
    Show(R"("model": [{"plane": 1, "at": [3, 1, -3], "color": "teal"}])").layer = 5;
    // The model is black, so multiplying by coral would leave black; coral shows only if the
    // material's colour takes its place.
    Show(
        R"("model": [{"plane": 1, "at": [3, 1, -6], "color": "black"}], "material": {"replace": true, "color": "coral"})");
    Show(R"("model": [{"sphere": 1, "at": [50, 1, 0], "segments": 64}])");
    // The second teal plane is on layer 5, so white floor is expected where it lies.
    camera.hiddenLayers = {5};

    const Window window(Window::Mode::Hidden);
    Renderer renderer(stage.scene);
    // Both ways of drawing have to agree on the same expectations.
    for (const auto draw : {&Renderer::Draw, &Renderer::DrawStill}) {
        (renderer.*draw)(kPicture);
        const Pixels frame = renderer.Screenshot();
        EXPECT_THAT(At(frame, 0, -6), IsAbout(47, 66, 119)) << "background";
        EXPECT_THAT(At(frame, 0, 0), IsAbout(201, 154, 99)) << "lit";
        // The light falls at 45 degrees, so the block, 2 above the floor, throws its shadow 2 to
        // the side: about 1.7 in x and 1.06 in z. This point is well inside it.
        EXPECT_THAT(At(frame, 1.7f, 1.2f), IsAbout(164, 164, 164)) << "shadow";
        EXPECT_THAT(At(frame, -3, 3), IsAbout(128, 128, 128)) << "see-through";
        EXPECT_THAT(At(frame, -3, 5), IsAbout(113, 113, 113)) << "greyscale";
        EXPECT_THAT(At(frame, 0, 5), IsAbout(175, 194, 247)) << "additive";
        EXPECT_THAT(At(frame, -3, -3), IsAbout(42, 157, 154)) << "mirrored";
        EXPECT_THAT(At(frame, 3, -3), IsAbout(255, 255, 255)) << "hidden layer";
        EXPECT_THAT(At(frame, 3, -6), IsAbout(242, 128, 107)) << "replaced";
        // The sphere's 64 segments alone would exceed this count, so it must have been left out
        // before drawing.
        EXPECT_LT(renderer.Triangles(), 200) << "the sphere is out of sight";
    }
}

TEST_F(Drawing, SlantedEdgesComeOutSmoothAndFlatPartsSharp) {
    // The block would cover the middle of the plane.
    stage.scene.Find("Block")->SetActive(false);
    stage.Spawn(R"({"rotation": [0, 20, 0], "components": {"MeshRenderer":
        {"model": [{"plane": 4, "at": [0, 0.01, 0], "color": "ink"}]}}})");
    const Window window(Window::Mode::Hidden);
    Renderer renderer(stage.scene);
    for (const auto draw : {&Renderer::Draw, &Renderer::DrawStill}) {
        (renderer.*draw)(kPicture);
        const Pixels frame = renderer.Screenshot();
        const Pixel ink = At(frame, 0, 0), floor = At(frame, 3.5f, 0);
        int blended = 0;
        for (int step = 0; step < 16; ++step) {
            // Sixteen points along the edge at x = 2, from z = -1.5 to 1.5, turned by the same 20
            // degrees as the plane.
            const Vec3 edge =
                glm::angleAxis(glm::radians(20.0f), kUp) * Vec3(2, 0, step * 0.2f - 1.5f);
            const Pixel pixel = At(frame, edge.x, edge.z);
            // Counts pixels clearly between ink and floor, which only a smoothed edge has; a
            // jagged one shows one or the other.
            blended += pixel.g > ink.g + 12 && pixel.g < floor.g - 12;
        }
        EXPECT_GE(blended, 8) << "of 16 pixels on the edge";
        EXPECT_THAT(At(frame, 1, 0.5f), IsAbout(ink.r, ink.g, ink.b)) << "inside";
        EXPECT_THAT(At(frame, 3, -1), IsAbout(floor.r, floor.g, floor.b)) << "beside";
    }
}

TEST_F(Drawing, ASpotLightReachesOnlyItsCone) {
    // This object holds the ambient light as well, so the spot is the only light left.
    stage.scene.Find("Lighting")->SetActive(false);
    stage.Spawn(R"({"position": [-2, 3, -2], "rotation": [90, 0, 0],
                    "components": {"Light": {"kind": "Spot", "intensity": 5, "color": "white"}}})");
    const Window window(Window::Mode::Hidden);
    Renderer renderer(stage.scene);
    renderer.Draw(kPicture);
    EXPECT_THAT(At(renderer.Screenshot(), -2, -2), IsAbout(255, 255, 255));
    // Three to the side at three below the lamp is 45 degrees off its axis, outside the cone.
    EXPECT_THAT(At(renderer.Screenshot(), 1, -2), IsAbout(0, 0, 0));
}

TEST_F(Drawing, ACameraRendersThroughItsEffectsIntoATextureWithOrWithoutADevice) {
    // A slab above the block, hiding its edge around z = -1.
    Show(R"("model": [{"box": [4, 0.2, 1], "at": [0, 3, -1], "color": "teal"}])");
    const RedRing& effect = camera.Owner().Add<RedRing>();
    camera.target = RenderTexture::Create(kPicture.x, kPicture.y);
    camera.depthTexture = true;
    Graphics& graphics = stage.scene.Service<Graphics>();

    // No window exists yet: the effect must still run, and the target reads back as black.
    camera.Render();
    EXPECT_EQ(effect.pictures, 1);
    EXPECT_THAT(At(graphics.ReadBack(*camera.target), 0, 0), IsAbout(0, 0, 0));

    const Window window(Window::Mode::Hidden);
    const Renderer renderer(stage.scene);
    camera.Render();
    const Pixels picture = graphics.ReadBack(*camera.target);
    EXPECT_THAT(At(picture, 0, 0.5f), IsAbout(201, 154, 99));
    // The block's edge is at x = -1, so this point is just outside it, in the ring.
    EXPECT_THAT(At(picture, -1.08f, 0.5f), IsAbout(255, 0, 0));
    EXPECT_THAT(At(picture, -1.08f, -1), IsAbout(42, 157, 154)) << "no ring round what is hidden";
    // A texture made from pixels must give the same bytes back.
    EXPECT_EQ(graphics.ReadBack(*RenderTexture::FromPixels(picture)).data, picture.data);
}

TEST_F(Drawing, ACameraAskedBesideTheFrameIsDrawnWithItAsItWouldBeAlone) {
    // Disabled, so the frame does not draw it of its own accord, only when asked.
    Camera& beside = *stage
                          .Spawn(R"({"position": [0, 12, -12], "rotation": [45, 0, 0],
                                     "components": {"Camera": {"enabled": false}}})")
                          .Get<Camera>();
    const RedRing& effect = beside.Owner().Add<RedRing>();
    beside.target = RenderTexture::Create(120, 120);
    Graphics& graphics = stage.scene.Service<Graphics>();
    const Window window(Window::Mode::Hidden);
    Renderer renderer(stage.scene);
    renderer.Draw(kPicture);
    const Pixels frameAlone = renderer.Screenshot();
    // Draws at once and gives the reference for the request made further down.
    beside.Render();
    const Pixels alone = graphics.ReadBack(*beside.target);

    Object& block = *stage.scene.Find("Block");
    block.SetActive(false);
    beside.Render();
    const Pixels withoutBlock = graphics.ReadBack(*beside.target);
    // If the two pictures were alike, the check that RenderBeside waits would prove nothing.
    ASSERT_NE(withoutBlock.data, alone.data);
    block.SetActive(true);
    // Only a request: the target keeps its old picture and the effect is not run until the next
    // Draw.
    graphics.RenderBeside(beside);
    EXPECT_EQ(graphics.ReadBack(*beside.target).data, withoutBlock.data) << "waits for the frame";
    EXPECT_EQ(effect.pictures, 2);

    renderer.Draw(kPicture);
    EXPECT_EQ(effect.pictures, 3);
    // Compared byte by byte: sharing the frame may change neither this camera's picture nor,
    // below, the frame's own.
    EXPECT_EQ(graphics.ReadBack(*beside.target).data, alone.data);
    EXPECT_EQ(renderer.Screenshot().data, frameAlone.data);
    renderer.Draw(kPicture);
    // The request was used up by the first Draw.
    EXPECT_EQ(effect.pictures, 3) << "drawn once";
}

// The picture under an opaque panel is left as the frame before had it, so none of that may show
// round the panel.
TEST_F(Drawing, APanelHidesOnlyWhatItCovers) {
    // The points are chosen just where the panel stops being opaque. Half of 120 is 60, so 61 is
    // outside. With radius 36 the corner's centre is at (24, 24), and (57, 57) is about 46.7 from
    // it, beyond the curve. A clear border of 12 leaves the opaque part ending at 48, short of 52.
    struct Case {
        std::string image;  // of a widget 120 wide over the block
        Vec2 shown;         // from its centre, in design units: this frame's picture shows there
        float white = 0;    // under that much of the panel
    };
    const std::vector<Case> cases{
        {R"("color": "white")", {0, 61}},
        {R"("color": "white", "radius": 36)", {57, 57}},
        {R"("color": "white", "border": 12, "borderColor": "clear")", {0, 52}},
        {R"("color": "white@0.5")", {0, 0}, 0.5f},
    };
    Object& block = *stage.scene.Find("Block");
    const Window window(Window::Mode::Hidden);
    Renderer renderer(stage.scene);
    const auto at = [](const Pixels& picture, Vec2 shown) {
        // Design units count from the centre, and the picture is half the design size, so 61 units
        // are 30.5 pixels.
        const Vec2 pixel = Vec2(kPicture) / 2.0f + shown * Vec2(kPicture) / kDesignSize;
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        Object& canvas = stage.Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children":
            [{{"components": {{"Rect": {{"size": 120}}, "Image": {{{}}}}}}}]}})",
                                                 c.image));
        // The first frame shows neither panel nor block. Both then come on together, so a pixel
        // wrongly kept from the frame before would show white floor instead of wood.
        canvas.SetActive(false);
        block.SetActive(false);
        renderer.Draw(kPicture);
        canvas.SetActive(true);
        block.SetActive(true);
        renderer.Draw(kPicture);
        const Pixels picture = renderer.Screenshot();
        // The same scene without the panel gives the colour to expect.
        canvas.SetActive(false);
        renderer.Draw(kPicture);
        const Pixel bare = at(renderer.Screenshot(), c.shown);
        // With half white over it, a red of 201 becomes 228; a share of 0 leaves the bare colour.
        const Vec3 shown = glm::mix(Vec3(bare.r, bare.g, bare.b), Vec3(255), c.white);
        EXPECT_THAT(at(picture, c.shown), IsAbout(shown.r, shown.g, shown.b));
        // The wood's blue is about 99, so more than 120 means the panel is there; even the
        // half-white one reaches about 177.
        EXPECT_GT(at(picture, {0, 30}).b, 120) << "the panel itself";
    }
}

TEST_F(Drawing, APortraitFramesItsPartOnAClearGround) {
    // The head glows, so its red comes out the same whatever the lighting, and it sits far above
    // the body so that framing it leaves the body out.
    stage.content.Provide("snowman.json", R"({"children": [
        {"components": {"MeshRenderer": {"model": [{"sphere": 2}]}}},
        {"name": "Head", "position": [0, 9, 0],
         "components": {"MeshRenderer": {"model": [{"sphere": 1, "color": "red", "glow": true}]}}}]})");
    stage.Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {
        "Rect": {"size": [200, 200]}, "Image": {"sprite": {"template": "snowman", "frame": "Head"}}}}]})");
    const Window window(Window::Mode::Hidden);
    Renderer renderer(stage.scene);
    // The drawing is done inside the engine's frame, through its callback, not after a frame has
    // finished.
    stage.engine.Frame(Stage::kFrame, [&] { renderer.Draw(kPicture); });
    const Pixels frame = renderer.Screenshot();
    EXPECT_THAT(At(frame, -1, 0), IsAbout(229, 56, 59));
    // Past the block's corner at (-1, -1), so the white floor lies behind and must show through
    // the ground of the portrait.
    EXPECT_THAT(At(frame, -1.15f, -1.15f), IsAbout(255, 255, 255));
}

}  // namespace
}  // namespace klomb
