/*
 * Drives a carousel of eight items through swipes, taps, the wheel and direct warps, then checks
 * where the items stand and which events were heard. The fixture builds the items from JSON, hands
 * them to the list in order and steps once, so that A rests on the centre line. An observer notes
 * the list's events as they fire, and a test takes them with Heard(), which also empties the
 * record.
 */
#include "game/character/selection/snap_scroll_list.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_stage.h"
#include "game/game.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{360, 640};  // the carousel's centre line is at this height
constexpr float kSpacing = 176;    // from one item to the next: 120 and a gap of 56

/// A carousel of eight plain items, A to H, resting with A in the middle.
class Carousel : public UiTest {
protected:
    Carousel() {
        RegisterGame(content.Types());
        std::string items;
        for (char name = 'A'; name <= 'H'; ++name) {
            items += fmt::format(R"({}{{"name": "{}", "components": {{"Rect": {{"size": 120}}}}}})",
                                 items.empty() ? "" : ",", name);
        }
        Show(fmt::format(R"({{"base": "screens/parts/carousel", "with": {{"content": [{}]}}}})",
                         items));
        list = scene.Find<SnapScrollList>("Carousel");
        // The order here gives the indices that the tests warp to: A is 0 and H is 7.
        for (char name = 'A'; name <= 'H'; ++name) rects.push_back(Item(name));
        list->StageNewItems(rects, nullptr);
        Step();
    }

    Rect& Item(char name) { return *scene.Find<Rect>(std::string(1, name)); }
    /// Where the item stands above the centre line.
    float Height(char name) { return Item(name).Owner().Position().y - kMiddle.y; }
    float Scale(char name) { return Item(name).Owner().LocalScale().x; }
    // Moves the content itself, with no gesture, so that a test can set an exact offset; a
    // positive distance raises the items.
    void Shift(float distance) {
        Object& content = *scene.Find("Content");
        content.SetLocalPosition(content.LocalPosition() + Vec3(0, distance, 0));
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    SnapScrollList::Items rects;
    Ref<SnapScrollList> list;
    std::vector<std::string> heard;
    // Cuts the 16 letters of "OnSnapScrollItem" off the event's name, so that
    // "OnSnapScrollItemPinged" for B is noted as "Pinged B". Declared after the record it writes
    // to, and so destroyed before it.
    EventObserver observer{[this](std::string_view name, const std::string& item) {
        if (name.starts_with("OnSnapScrollItem")) {
            heard.push_back(fmt::format("{} {}", name.substr(16), item));
        }
    }};
};

TEST_F(Carousel, AFlickSlowsDownPingsEachItemItPassesAndSnapsToOne) {
    Swipe(kMiddle - Vec2(0, 150), kMiddle + Vec2(0, 150));
    Step(180);
    const std::vector<std::string> events = Heard();
    ASSERT_GE(events.size(), 4u);
    const std::string& last = events.back();
    ASSERT_TRUE(last.starts_with("Selected ")) << last;
    const char stop = last.back();
    // A stop at D, for example, gives Pinged B, C and D and then Selected D: four events, which is
    // 'D' - 'A' + 1.
    for (char name = 'B'; name <= stop; ++name) {
        EXPECT_EQ(events.at(name - 'B'), fmt::format("Pinged {}", name));
    }
    EXPECT_EQ(events.size(), stop - 'A' + 1u);
    EXPECT_NEAR(Height(stop), 0, 0.01f);
    EXPECT_EQ(scene.Find<ScrollView>("Carousel")->velocity, 0);
}

TEST_F(Carousel, ANotchOfTheWheelMovesOnByOneItem) {
    feed.MovePointer(FlipVertically(kMiddle));
    for (const char item : {'B', 'C'}) {
        feed.Scroll(-1);
        Step(120);
        EXPECT_THAT(Heard(),
                    ElementsAre(fmt::format("Pinged {}", item), fmt::format("Selected {}", item)));
        EXPECT_NEAR(Height(item), 0, 0.01f);
    }
}

TEST_F(Carousel, ATapGlidesToAnItemAndASecondTapConfirmsIt) {
    // With A on the line, two spacings (352) below it is the middle of C.
    Tap(kMiddle - Vec2(0, 2 * kSpacing));
    EXPECT_THAT(Heard(), ElementsAre("Clicked C", "Selected C"));
    Step(120);
    EXPECT_THAT(Heard(), IsEmpty());  // no pings on the way
    EXPECT_NEAR(Height('C'), 0, 0.01f);

    // C has glided to the line by now, so this tap lands on the item already selected.
    Tap(kMiddle);
    Step(60);
    EXPECT_THAT(Heard(), ElementsAre("Confirmed C"));
}

// Nothing moves along the list: the carousel stays where it is, and nothing is selected.
TEST_F(Carousel, ADragWithNoSpeedLeftLeavesItPut) {
    list->WarpToIndex(2);
    // 40 is less than half the spacing, 88, so C stays the nearest item.
    Shift(-40);
    Step();
    Swipe(kMiddle - Vec2(80, 0), kMiddle + Vec2(80, 0));
    Step(120);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_NEAR(Height('C'), -40, 0.01f);
}

TEST_F(Carousel, OfTwoItemsAsNearTheEarlierIsTheTarget) {
    list->WarpToIndex(3);
    Step();
    // D starts on the line, so lowering the content by 264 leaves C 88 below it and B 88 above.
    Shift(-1.5f * kSpacing);  // the line halfway between B and C
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Pinged B"));
}

TEST_F(Carousel, WarpingOutsideTheListCentresTheFirst) {
    for (const int index : {-1, 8, 99}) {
        // Moves A off the line first, so that the bad index has to bring it back.
        list->WarpToIndex(5);
        list->WarpToIndex(index);
        EXPECT_NEAR(Height('A'), 0, 0.01f) << index;
    }
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Carousel, ItemsGrowTowardsTheCentreLine) {
    // How far A stands from the line, and the scale it has.
    const std::vector<std::pair<float, float>> cases{
        {0, 1.5f}, {20, 1.375f}, {40, 1.25f}, {80, 1}, {-120, 1}};
    for (const auto& [distance, scale] : cases) {
        list->WarpToIndex(0);
        Shift(distance);
        Step();
        EXPECT_NEAR(Scale('A'), scale, 0.001f) << distance;
        EXPECT_EQ(Scale('C'), 1);
    }
}

}  // namespace
}  // namespace klomb
