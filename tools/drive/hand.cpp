/*
 * Turns gestures into changes of the game's input feed, each followed by at least one frame so
 * that the game sees it before the next change.
 */
#include "drive/hand.h"

#include "base/text.h"
#include "drive/driver.h"
#include "engine/ui/hit_test.h"

namespace klomb {
namespace {

/// At least one.
int FramesIn(const Driver& driver, float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / driver.frameSeconds)));
}

}  // namespace

Vec2 Aim(Driver& driver, const std::string& target) {
    if (const std::vector<std::string> axes = Split(target, ','); axes.size() == 2) {
        const std::optional<float> x = ParseFloat(axes[0]);
        const std::optional<float> y = ParseFloat(axes[1]);
        // "120,40" is a point as it stands; a name with a comma in it whose halves are not both
        // numbers falls through to the search below.
        if (x && y) return {*x, *y};
    }
    Scene& scene = driver.GetScene();
    const Access access = AccessTo(scene, target);
    const auto refusal = [&](const std::string& why) { return std::runtime_error(target + why); };
    switch (access.state) {
        // The scene's vertical axis runs opposite to the pointer's, so the point is flipped.
        case Access::State::Open: return FlipVertically(access.point);
        case Access::State::Disabled: throw refusal(" is disabled");
        case Access::State::Covered:
            if (const Ref<Object> cover = HitTest(scene, access.point)) {
                throw refusal(" is covered by " + cover->name);
            }
            throw refusal(" takes no input");
        default: throw refusal(scene.Find(target) ? " is hidden" : " does not exist");
    }
}

void Hold(Driver& driver, Vec2 point) {
    driver.GetApp().Feed().MovePointer(point);
    driver.GetApp().Feed().SetTouch(true);
    driver.Step();
}

void Release(Driver& driver) {
    driver.GetApp().Feed().SetTouch(false);
    driver.Step();
}

void Tap(Driver& driver, Vec2 point) {
    // A finger left down by an earlier hold is lifted first, or the game would see a move instead
    // of a new press.
    if (driver.GetScene().Service<Input>().touch.down) Release(driver);
    Hold(driver, point);
    Release(driver);
}

void Drag(Driver& driver, Vec2 from, Vec2 to, float seconds) {
    Hold(driver, from);
    const int frames = FramesIn(driver, seconds);
    // Starts at 1 because the hold above was the start. Over 18 frames the finger moves by
    // eighteenths, and the last lands on the end itself.
    for (int frame = 1; frame <= frames; ++frame) {
        Hold(driver, Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Release(driver);
}

void PressKey(Driver& driver, Key key, float seconds) {
    driver.GetApp().Feed().SetKey(key, true);
    for (int frames = FramesIn(driver, seconds); frames > 0; --frames) driver.Step();
    driver.GetApp().Feed().SetKey(key, false);
    driver.Step();
}

}  // namespace klomb
