#pragma once

#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"
#include "platform/input_feed.h"
#include "support/stage.h"

namespace klomb {

/// A screen canvas and a hand. Points are from the bottom left.
class UiTest : public testing::Test, public Stage {
protected:
    UiTest() { scene.Provide(input); }
    void TearDown() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    /// `widgets` are the canvas's children, without the brackets.
    Object& Show(std::string_view widgets) {
        return Spawn(
            fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{}]}})", widgets));
    }

    /// Its left, bottom, width and height on the screen.
    Vec4 Place(std::string_view name) {
        const Rect& rect = *scene.Find<Rect>(name);
        const Box box = rect.Area().Transformed(rect.Owner().Matrix());
        return glm::round(Vec4(box.min, box.Size()));
    }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            feed.Advance(input, kFrame);
            RunFrames(1);
        }
    }
    void Hold(Vec2 point) {
        feed.MovePointer(FlipVertically(point));
        feed.SetTouch(true);
        Step();
    }
    void Release() {
        feed.SetTouch(false);
        Step();
    }
    void Tap(Vec2 point) { Swipe(point, point); }
    void Swipe(Vec2 from, Vec2 to) {
        for (int frame = 0; frame <= 10; ++frame) Hold(Lerp(from, to, frame / 10.0f));
        Release();
    }

    Input input;
    InputFeed feed;
};

}  // namespace klomb
