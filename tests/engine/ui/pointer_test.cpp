/*
 * Drives buttons, drags, lists, sliders, tabs and joysticks with a simulated finger and keys,
 * frame by frame. Callbacks append lines to a list that a test reads and empties in one go, so
 * each expectation covers the gestures since the last reading. Points are in screen pixels from
 * the bottom left, and a swipe takes eleven frames before the finger lifts.
 */
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_stage.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{360, 640};

class Pointing : public UiTest {
protected:
    // A line equal to the one before it is dropped, so the many drag events of a swipe read as one
    // until something else happens. Repeated clicks merge as well unless Heard() is called between
    // them.
    void Note(Calls& calls, const std::string& line) {
        calls.Add(_owner, [this, line](const Argument&) {
            if (_heard.empty() || _heard.back() != line) _heard.push_back(line);
        });
    }
    void NoteEverything(const std::string& name) {
        auto& events = scene.Find(name)->Add<PointerEvents>();
        const std::vector<std::pair<Calls*, std::string>> all{
            {&events.down, "down"},       {&events.up, "up"},     {&events.click, "click"},
            {&events.enter, "enter"},     {&events.exit, "exit"}, {&events.drop, "drop"},
            {&events.beginDrag, "begin"}, {&events.drag, "drag"}, {&events.endDrag, "end"}};
        for (const auto& [calls, event] : all) Note(*calls, name + " " + event);
    }
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

private:
    // A plain reference, so Ear has to stay in the scene for as long as the fixture uses it. Tests
    // here destroy single objects instead of clearing the scene.
    Component& _owner = scene.SpawnEmpty("Ear").Add<Mask>();
    std::vector<std::string> _heard;
};

TEST_F(Pointing, WhateverBlocksAFingerBlocksTheConfirmKey) {
    using State = Access::State;
    // "null" stands in the list of children when nothing lies over the button. The masked parent
    // shows only heights 990 to 1090, while the button is moved to 640, so it is clipped away
    // entirely.
    const std::vector<std::tuple<std::string, std::string, State>> cases{
        // Components of the button's parent; what lies over it.
        {"", "null", State::Open},
        {"", R"({"base": "ui/tape", "with": {"size": "fill"}})", State::Open},
        {"", R"({"base": "ui/dimmer"})", State::Covered},
        {"", R"({"base": "ui/dimmer", "active": false})", State::Open},
        {"", R"({"base": "ui/dimmer", "components": {"Group": {"takesInput": false}}})",
         State::Open},
        {R"("Group": {"alpha": 0})", "null", State::Hidden},
        {R"("Mask": {}, "Rect": {"size": 100, "offset": [0, 400]})", "null", State::Hidden},
        {R"("Button": {"interactable": false})", "null", State::Disabled},
    };
    for (const auto& [parent, cover, state] : cases) {
        SCOPED_TRACE(parent + cover);
        Object& screen = Show(fmt::format(
            R"({{"components": {{{}}}, "children": [{{"base": "ui/button", "components": {{"MainControl": {{}}}}}}]}}, {})",
            parent, cover));
        Button& button = *scene.Find<Button>("Button");
        // Set in screen pixels whatever the parent's own place, so that the tap at the middle
        // meets the button in each case.
        button.Owner().SetPosition({kMiddle, 0});
        button.interactable = state != State::Disabled;
        Note(button.onClick, "click");
        Step();
        EXPECT_EQ(AccessTo(scene, "Button").state, state);

        Tap(kMiddle);
        EXPECT_EQ(Heard().size(), state == State::Open);
        // The tap's click has been read out by now, so a click by key is not dropped as a repeat.
        feed.SetKey(Key::Confirm, true);
        Step(5);
        EXPECT_EQ(button.IsHeld(), state == State::Open);
        feed.SetKey(Key::Confirm, false);
        Step();
        EXPECT_EQ(Heard().size(), state == State::Open);
        screen.Destroy();
        Step();
    }
}

TEST_F(Pointing, ADragEndsInADropOrAClick) {
    Show(R"({"name": "Box", "components": {"Rect": {"size": 100}}},
            {"name": "Trunk", "components": {"Rect": {"size": 100, "offset": [0, 300]}}})");
    NoteEverything("Box");
    NoteEverything("Trunk");

    // The finger moves 30 pixels a frame: it leaves Box, which ends at 690, on the third and
    // enters Trunk at 910 on the tenth. Box goes on receiving drags outside its area, and released
    // elsewhere it gets no click.
    Swipe(kMiddle, kMiddle + Vec2(0, 300));
    EXPECT_THAT(Heard(), ElementsAre("Box enter", "Box down", "Box begin", "Box drag", "Box exit",
                                     "Box drag", "Trunk enter", "Box drag", "Box up", "Trunk drop",
                                     "Box end", "Trunk exit"));
    // Ends at 400, still inside Box, so the drag counts as a click as well and nothing is dropped.
    Swipe(kMiddle, kMiddle + Vec2(40, 0));
    EXPECT_THAT(Heard(), ElementsAre("Box enter", "Box down", "Box begin", "Box drag", "Box up",
                                     "Box click", "Box end", "Box exit"));

    // The finger stays down while Box goes, so the swipe below continues the same touch and must
    // not reach a destroyed target.
    Hold(kMiddle);
    scene.Find("Box")->Destroy();
    Step();
    Heard();
    Swipe(kMiddle, kMiddle + Vec2(40, 0));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Pointing, AListIsDraggedByItsButtonsCoastsAndSpringsBack) {
    Show(R"({"base": "ui/list", "with": {"size": [400, 400],
             "content": {"base": "ui/button", "with": {"size": ["fill", 2400]}}}})");
    ScrollView& view = *scene.Find<ScrollView>("List");
    Note(scene.Find<Button>("Button")->onClick, "click");
    Tap(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("click"));

    // A hundred pixels in ten frames is 10 a frame, about 600 a second. The list takes over the
    // drag, so the button is not clicked.
    Swipe(kMiddle, kMiddle + Vec2(0, 100));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_NEAR(view.velocity, 600, 250);
    Step(180);
    EXPECT_EQ(view.velocity, 0);
    // Content of 2400 in a view of 400 leaves 2000 to scroll, which turns the normalized position
    // into pixels: 100 from the drag, the rest from coasting.
    EXPECT_NEAR(view.NormalizedPosition() * 2000, 270, 60);

    const float rest = view.NormalizedPosition();
    feed.Scroll(-1);
    Step(180);
    EXPECT_NEAR((view.NormalizedPosition() - rest) * 2000, 150, 15);

    view.SetNormalizedPosition(1);
    Hold(kMiddle);
    Hold(kMiddle + Vec2(0, 500));
    // The list's bottom is at 440. Pulled 500 past its end, the content follows by less than half
    // of that.
    EXPECT_THAT(Place("Content").y, testing::AllOf(testing::Gt(500), testing::Lt(440 + 250)));
    Release();
    Step(120);
    EXPECT_EQ(Place("Content").y, Place("List").y);
}

TEST_F(Pointing, ControlsFollowTheHand) {
    Show(R"({"base": "ui/slider", "with": {"size": [460, 88]}},
            {"base": "ui/joystick", "components": {"Rect": {"offset": [0, -400]}}},
            {"base": "ui/tabs", "components": {"Rect": {"anchor": "Top"}}, "children": [
              {"base": "ui/tab", "name": "A", "with": {"on": true, "text": "a"}},
              {"base": "ui/icon_tab", "name": "B"}]})");
    const Slider& slider = *scene.Find<Slider>("Slider");
    Tap(kMiddle + Vec2(100, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 75);
    // Ends far outside the slider, which keeps following the finger and stops at its lower end.
    Swipe(kMiddle, {0, 100});
    EXPECT_EQ(slider.Value(), 0);

    Note(scene.Find<Toggle>("A")->onChanged, "A");
    Note(scene.Find<Toggle>("B")->onChanged, "B");
    Tap(AccessTo(scene, "B").point);
    // A second tap on the tab that is already on must not switch it off.
    Tap(AccessTo(scene, "B").point);
    EXPECT_THAT(Heard(), ElementsAre("A", "B"));
    EXPECT_TRUE(scene.Find<Toggle>("B")->IsOn());
    EXPECT_THAT(VisibleTexts(scene), ElementsAre("a"));

    const Joystick& stick = *scene.Find<Joystick>("Joystick");
    // The key stays down throughout. The finger, 32 pixels right of the stick's centre, overrules
    // it, and once lifted the stick goes over to the key's -1.
    feed.SetKey(Key::Left, true);
    Hold({392, 240});
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
    Release();
    Step(60);
    EXPECT_NEAR(stick.Horizontal(), -1, 0.01f);
}

TEST_F(Pointing, ReachesACanvasInTheWorld) {
    Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "components": {"Camera": {}}})");
    // The canvas lies flat in front of a camera looking down at it, one pixel being 0.01 units.
    // The button is therefore tapped where it appears on the screen.
    Spawn(R"({"position": [2, 0, 1], "rotation": [90, 30, 0], "scale": 0.01,
              "components": {"Canvas": {"space": "World"}}, "children": [{"base": "ui/button"}]})");
    Note(scene.Find<Button>("Button")->onClick, "click");
    Tap({100, 640});
    EXPECT_THAT(Heard(), IsEmpty());
    Tap(AccessTo(scene, "Button").point);
    EXPECT_THAT(Heard(), ElementsAre("click"));
}

}  // namespace
}  // namespace klomb
