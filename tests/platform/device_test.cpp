/*
 * Checks how pointer, touch and key events turn into one Input per frame, and how Device keeps its
 * date and passes addresses to an opener. The feed tests queue events, then call Advance once a
 * frame on the same Input and look at it in between.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "platform/input_feed.h"
#include "platform/temp_folder.h"

namespace klomb {
namespace {

constexpr float kFrame = 1 / 60.0f;

TEST(InputFeed, SpreadsATapInsideOneFrameOverTwoAndKeepsItsPlace) {
    InputFeed feed;
    feed.MovePointer({10, 20});
    feed.SetTouch(true);
    feed.SetTouch(false);
    // Moved after the release, so it must not shift the tap: the pointer stays at (10, 20) for
    // both frames of the tap and jumps in the third.
    feed.MovePointer({500, 600});

    Input input;
    feed.Advance(input, kFrame);
    EXPECT_TRUE(input.touch.pressed && input.touch.down && !input.touch.released);
    feed.Advance(input, kFrame);
    EXPECT_TRUE(input.touch.released && !input.touch.down && !input.touch.pressed);
    EXPECT_EQ(input.pointer, Vec2(10, 20));
    feed.Advance(input, kFrame);
    EXPECT_FALSE(input.touch.released);
    EXPECT_EQ(input.pointer, Vec2(500, 600));
}

TEST(InputFeed, EasesTheKeysTiltInAndFasterOut) {
    InputFeed feed;
    Input input;
    const auto tiltAfter = [&](int frames) {
        while (frames--) feed.Advance(input, kFrame);
        return input.acceleration.x;
    };
    feed.SetKey(Key::Right, true);
    EXPECT_NEAR(tiltAfter(3), 0.1f, 0.01f);
    // Three frames gave about 0.1, so eight would give about 0.27; the tilt stops at 0.25.
    EXPECT_EQ(tiltAfter(5), 0.25f);
    feed.SetKey(Key::Right, false);
    feed.SetKey(Key::Left, true);
    EXPECT_LT(tiltAfter(1), 0);
    EXPECT_EQ(tiltAfter(7), -0.25f);
    feed.SetKey(Key::Left, false);
    // Back from -0.25 to 0 within four frames, about twice as fast as it built up.
    EXPECT_EQ(tiltAfter(4), 0);
}

TEST(Device, KeepsASetDateAndRollsOverAtMidnight) {
    // 2026 is no leap year, and 257 would pass for day 1 if it were cut to eight bits.
    for (const char* text :
         {"", "2026-02-29", "2026-13-01", "26-1-1", "2026-1-257", "year-01-01"}) {
        EXPECT_FALSE(Date::Parse(text)) << text;
    }
    Device device;
    device.SetDate(*Date::Parse("2026-12-31"));
    device.PassTime(12 * 3600 + 1.5);
    EXPECT_EQ(device.Today(), (Date{2027, 1, 1}));
    EXPECT_EQ(device.Now().microsecond, 500000);
}

TEST(Device, OpensOnlyWebPagesAndFilesThatExist) {
    const LogCapture quiet([](LogLevel, std::string_view) {});
    const TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "a b#");
    std::vector<std::string> opened;
    Device device;
    device.opener = [&](const std::string& url) { return !opened.emplace_back(url).empty(); };

    for (const char* url : {"file:///etc", "--help", "https://a b", "https://example.org/?a=1"}) {
        device.OpenPage(url);
    }
    // A raw # would begin a fragment and cut the path short, so it has to arrive as %23.
    for (const char* name : {"missing", "a b#"}) device.OpenFile(folder.Path() / name);
    EXPECT_THAT(opened,
                testing::ElementsAre("https://example.org/?a=1", testing::EndsWith("/a%20b%23")));
}

}  // namespace
}  // namespace klomb
