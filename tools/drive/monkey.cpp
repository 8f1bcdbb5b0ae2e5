#include "drive/monkey.h"

#include <cmath>
#include <set>

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include "base/log.h"
#include "drive/driver.h"
#include "drive/hand.h"
#include "engine/ui/hit_test.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/menus/android_back_button.h"

namespace klomb {
namespace {

constexpr float kBackPause = 1.5f;      ///< seconds between back presses on the way home
constexpr float kWayHomeSeconds = 90;   ///< long enough to wait out a run and its tally
constexpr double kStretchSeconds = 30;  ///< of play between two trips home

/// Mostly on something that listens, if there is such a thing.
Vec2 RandomPoint(Driver& driver) {
    for (int tries = 20;; --tries) {
        const Vec2 point = driver.Rng().Range(kZero, Vec3(kDesignSize, 0));
        if (tries == 0 || ListenerOf(HitTest(driver.GetScene(), FlipVertically(point))))
            return point;
    }
}

/// Writes each move to `moves` as a script line, so that a failure can be played again.
void Fidget(Driver& driver, std::ostream& moves) {
    Random& random = driver.Rng();
    const float whim = random.Value();
    const Vec2 point = RandomPoint(driver);
    if (whim < 0.6f) {
        fmt::print(moves, "tap {},{}\n", point.x, point.y);
        Tap(driver, point);
    } else if (whim < 0.75f) {
        const Vec2 to = RandomPoint(driver);
        const float seconds = random.Range(0.05f, 0.5f);
        fmt::print(moves, "drag {},{} {},{} {}\n", point.x, point.y, to.x, to.y, seconds);
        Drag(driver, point, to, seconds);
    } else if (whim < 0.9f) {
        const float tilt = random.Range(-0.5f, 0.5f);
        fmt::print(moves, "tilt {}\n", tilt);
        driver.GetApp().Feed().SetAcceleration(kRight * tilt);
    } else {
        const Key key = whim < 0.95f ? Key::Back : Key::Confirm;
        fmt::print(moves, "key {} 0\n", EnumName(key));
        PressKey(driver, key, 0);
    }
    const float pause = random.Range(Driver::kFrame, 0.4f);
    fmt::print(moves, "wait {}\n", pause);
    driver.Wait(pause);
}

bool AtTheLobby(Driver& driver) {
    return AccessTo(driver.GetScene(), "StartButton").state == Access::State::Open;
}

int Balance(Driver& driver) {
    return driver.GetScene()
        .Find<SaveDataController>(objects::kDataController)
        ->GetGemsCurrentUsable();
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The first object, depth first, that a NaN or an infinity has thrown out of place.
const Object* Unplaced(const std::vector<std::unique_ptr<Object>>& objects) {
    for (const std::unique_ptr<Object>& object : objects) {
        if (!IsFinite(object->LocalPosition()) || !IsFinite(object->LocalScale())) {
            return object.get();
        }
        if (const Object* below = Unplaced(object->Children())) return below;
    }
    return nullptr;
}

AndroidBackButton& BackKey(Driver& driver) {
    return *driver.GetScene().Find<AndroidBackButton>(objects::kInputController);
}

/// Where the back key does nothing, a player taps: to go on after a death, to take what is
/// offered, or to close what covers the lobby. Every other step there is the back key all the
/// same, which is how a player closes a commercial.
void StepHome(Driver& driver, std::ostream& moves, int step) {
    using State = AndroidBackButton::MenuState;
    Key key = Key::Back;
    switch (BackKey(driver).GetMenuState()) {
        case State::None: {
            const Vec2 middle = Vec2(kDesignSize) / 2.0f;
            fmt::print(moves, "tap {},{}\n", middle.x, middle.y);
            Tap(driver, middle);
            break;
        }
        case State::MainMenu:
        case State::EndGameWaiting:
        case State::BonusBoxPrompt:
            if (step % 2 == 0) key = Key::Confirm;
            [[fallthrough]];
        default:
            fmt::print(moves, "key {} 0\n", EnumName(key));
            PressKey(driver, key, 0);
            break;
    }
    fmt::print(moves, "wait {}\n", kBackPause);
    driver.Wait(kBackPause);
}

/// The number of steps it took, or nothing if the lobby never came back.
std::optional<int> GoHome(Driver& driver, std::ostream& moves) {
    for (int steps = 0; steps * kBackPause < kWayHomeSeconds; ++steps) {
        if (AtTheLobby(driver)) return steps;
        StepHome(driver, moves, steps);
    }
    return std::nullopt;
}

}  // namespace

void Monkey(Driver& driver, float seconds, std::ostream& script) {
    int missing = 0;
    const LogCapture capture([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) return;
        if (line.find("missing reference") != std::string_view::npos) ++missing;
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
    });
    int moves = 0;
    int lowest = Balance(driver);
    int homecomings = 0;
    int longestWayHome = 0;              ///< in steps
    std::set<std::string_view> screens;  ///< where a move left it, by the back key's menu state
    const Clock& clock = driver.GetScene().Time();
    for (double played = 0; played < seconds; played += kStretchSeconds) {
        for (const double end = clock.realNow + std::min(kStretchSeconds, seconds - played);
             clock.realNow < end; ++moves) {
            Fidget(driver, script);
            lowest = std::min(lowest, Balance(driver));
            screens.insert(EnumName(BackKey(driver).GetMenuState()));
            if (const Object* lost = Unplaced(driver.GetScene().Roots())) {
                fmt::print(driver.Out(), "monkey found {} out of place\n", lost->name);
                throw std::runtime_error("the monkey broke the game");
            }
        }
        fmt::print(script, "tilt 0\n");
        driver.GetApp().Feed().SetAcceleration(kZero);
        const std::optional<int> steps = GoHome(driver, script);
        if (!steps) {
            fmt::print(driver.Out(), "monkey found no way home from {} after {:.0f} s\n",
                       EnumName(BackKey(driver).GetMenuState()), played);
            throw std::runtime_error("the monkey broke the game");
        }
        ++homecomings;
        longestWayHome = std::max(longestWayHome, *steps);
    }
    fmt::print(driver.Out(),
               "monkey {} moves, lowest balance {}, {} missing references, home {} times in at "
               "most {} steps, screens {}\n",
               moves, lowest, missing, homecomings, longestWayHome, fmt::join(screens, " "));
    if (missing > 0 || lowest < 0) throw std::runtime_error("the monkey broke the game");
}

}  // namespace klomb
