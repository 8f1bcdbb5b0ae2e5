/*
 * Renders one widget at a time into a hidden window and reads back two pixels per case, one that
 * must be lit and one that must stay black. Window and renderer are shared by the cases, while the
 * scene is cleared and filled anew for each. The widget of the last case is left standing for the
 * texture check at the end.
 */
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_stage.h"
#include "platform/window.h"

namespace klomb {
namespace {

using UiDrawing = UiTest;

TEST_F(UiDrawing, PaintsWhatIsFilledAndUnmaskedAndNothingElse) {
    struct Case {
        std::string components;  // of a widget 200 wide in the middle of a black screen
        glm::ivec2 lit;          // from its centre
        glm::ivec2 dark;
    };
    // The two points lie on either side of an edge, with y pointing up. A fill of 0.25 on 200
    // pixels ends at -50, between -55 and -45.
    const std::vector<Case> cases{
        {R"("Image": {"radius": 100})", {0, 95}, {85, 85}},
        {R"("Image": {"color": "clear", "border": 10, "borderColor": "white"})", {95, 0}, {0, 0}},
        {R"("Image": {"fill": 0.25, "fillMode": "Up"})", {0, -55}, {0, -45}},
        {R"("Image": {"fill": 0.125, "fillMode": "Round"})", {20, 60}, {60, 20}},
        {R"("Image": {"fill": 0.75, "fillMode": "Round"})", {-50, -50}, {-50, 50}},
        {R"("Image": {"sprite": "icon:plus"})", {0, 40}, {40, 40}},
        {R"("Text": {"text": "L", "font": "Black", "size": 190})", {20, -50}, {20, 50}},
        {R"("Image": {"radius": 1}, "Rect": {"size": 600})", {0, 145}, {0, 155}},
    };
    const Window window(Window::Mode::Hidden);
    Renderer renderer(scene);
    const auto expectLit = [&](glm::ivec2 lit, glm::ivec2 dark) {
        renderer.Draw({720, 1280});
        const Pixels picture = renderer.Screenshot();
        EXPECT_GT(picture.At(360 + lit.x, 640 + lit.y).g, 250);
        EXPECT_LT(picture.At(360 + dark.x, 640 + dark.y).g, 5);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        scene.Clear();
        Show(fmt::format(R"({{"components": {{"Rect": {{"size": 300}}, "Mask": {{}}}}, "children": [
            {{"components": {{"Rect": {{"size": 200}}}}, "children": [{{"components": {{{}}}}}]}}]}})",
                         c.components));
        expectLit(c.lit, c.dark);
    }

    Pixels whiteOverBlack = Pixels::Blank(1, 4);
    whiteOverBlack.data[2] = whiteOverBlack.data[3] = Pixel::FromColor(kWhite);
    // The image left over is 600 tall, so each of the four rows covers 150 pixels. Rows count from
    // the bottom: row 2 spans 0 to 150.
    scene.Roots().back()->GetBelow<Image>()->texture = RenderTexture::FromPixels(whiteOverBlack);
    expectLit({0, 100}, {0, -100});
}

}  // namespace
}  // namespace klomb
