/*
 * Checks where widgets end up on a screen of 720 by 1280 pixels. Scenes are built from JSON text,
 * laid out, and compared by left, bottom, width and height, rounded to whole pixels. Besides fixed
 * placements the tests cover containers that grow with their texts, texts squeezed by a fixed
 * container, and positions set from code.
 */
#include "engine/ui/text.h"
#include "engine/ui/ui_stage.h"

namespace klomb {
namespace {

using Layouts = UiTest;

/// A widget with these `Rect` fields and, if it has children, these `Layout` fields.
std::string Item(std::string_view name, std::string_view rect, std::string_view layout = "",
                 std::vector<std::string> children = {}) {
    return fmt::format(
        R"({{"name": "{}", "components": {{"Rect": {{{}}}, "Layout": {{{}}}}}, "children": [{}]}})",
        name, rect, layout, fmt::join(children, ","));
}

TEST_F(Layouts, PutWidgetsWhereContentSays) {
    const std::string block = Item("Block", R"("size": [100, 50])");
    const std::string x = Item("X", R"("size": [100, 50])");
    const std::string corner = R"("anchor": "BottomLeft", "size": )";
    // Insets run left, top, right, bottom: 10, 20, 30, 40 leave 680 by 1220. A fitted column is 50
    // + 10 + 50 plus twice 5 of padding, so 120 tall. In the row of 400, X without a size takes
    // what two blocks and two gaps leave, 180. Grid cells are 200 wide, and X is centred in the
    // second.
    const std::vector<std::pair<std::string, Vec4>> cases{
        {Item("X", R"("inset": [10, 20, 30, 40])"), {10, 40, 680, 1220}},
        {Item("X", R"("anchor": "TopRight", "size": 100, "inset": 32)"), {588, 1148, 100, 100}},
        {Item("X", R"("anchor": "Top", "size": ["fill", 80], "offset": [0, -10], "pivot": "Left")"),
         {0, 1190, 720, 80}},
        {Item("X", corner + R"("fit")", R"("gap": 10, "padding": 5)", {block, block}),
         {0, 0, 110, 120}},
        {Item("Row", corner + "[400, 50]", R"("flow": "Row", "gap": 10)",
              {block, Item("X", ""), block}),
         {110, 0, 180, 50}},
        {Item("Row", corner + "[400, 50]", R"("flow": "Row", "align": "Right")", {x, block}),
         {200, 0, 100, 50}},
        {Item("Grid", corner + R"([400, "fit"])", R"("flow": "Grid", "columns": 2)",
              {block, block, block, x}),
         {250, 0, 100, 50}},
        {Item("Column", corner + "[100, 300]", R"("align": "Top")",
              {R"({"active": false, "components": {"Rect": {"size": 99}}})",
               Item("Badge", R"("size": 99, "loose": true)"), x}),
         {0, 250, 100, 50}},
    };
    for (const auto& [widgets, place] : cases) {
        Show(widgets);
        Step();
        EXPECT_EQ(Place("X"), place) << widgets;
        scene.Clear();
    }
}

TEST_F(Layouts, FollowTheirTextsAndSqueezeThoseThatLackRoom) {
    Show(
        R"({"base": "ui/memo", "with": {"content": [{"base": "ui/body"}, {"base": "ui/button"}]}})");
    const float empty = Place("Memo").w;
    const std::string sentence = "Management reminds all staff that the sharks are not a perk.";
    scene.Find<Text>("Text")->text = scene.Find<Text>("Label")->text = sentence;
    // Lays out at once, so the new heights can be read without running a frame.
    scene.Find<Rect>("Memo")->LayOutNow();

    EXPECT_GT(Place("Text").w, 60) << "two lines";
    EXPECT_NEAR(Place("Memo").w, empty + Place("Text").w, 1);
    EXPECT_LT(Place("Label").z, Place("Button").z);

    // A fixed height leaves the text 40 pixels, less than its two lines need.
    scene.Find<Rect>("Memo")->size.y = empty + 40;
    Step();
    EXPECT_EQ(Place("Text").w, 40);
}

TEST_F(Layouts, AWorldPositionIsAPixelAndCodeMayMoveIt) {
    Show(
        R"({"name": "Mark", "active": false, "components": {"Rect": {"anchor": "Top", "size": 80}}},
            {"components": {"Rect": {"inset": 50}}, "children": [{"base": "ui/icon"}]})");
    // Inactive widgets have a position too: 80 tall at the top edge, its centre is at 1280 - 40.
    const Vec3 mark = scene.Find("Mark")->Position();
    EXPECT_EQ(mark, Vec3(360, 1240, 0));

    scene.Find("Icon")->SetPosition(mark);
    Step(2);
    EXPECT_EQ(scene.Find("Icon")->Position(), mark);
}

}  // namespace
}  // namespace klomb
