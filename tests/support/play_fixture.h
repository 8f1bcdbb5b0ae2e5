#pragma once

#include <sstream>

#include <gmock/gmock.h>

#include "base/log.h"
#include "drive/driver.h"

namespace klomb {

/// The real game on the shipped content, in a data folder of its own. It is launched but has run
/// no frame, so a test may still fill `Prefs()`. Any problem left in `problems` fails the test.
class PlayFixture : public testing::Test {
protected:
    explicit PlayFixture(Options options = {.date = Date{2026, 3, 10}});
    ~PlayFixture() override;

    /// Runs driver commands, separated by line ends or semicolons. A failing one throws.
    void Play(std::string_view script);
    /// Quits and starts again on the same data folder.
    void Relaunch() { driver.Launch(); }
    /// From now on the runner passes through every trap and pickup, so that nothing in the
    /// sections ends a round.
    void PassThroughEverything();
    /// A hammer strikes the runner's head where it stands, as if it had run into one.
    void StrikeDown();

    Scene& GetScene() { return driver.GetScene(); }
    Preferences& Prefs() { return GetScene().Service<Preferences>(); }
    /// The payload of each time the event has fired since the launch.
    std::vector<std::string> Fired(std::string_view event) const;
    /// How many of the sound-effect sources are playing a clip whose name begins so: what a
    /// screen or a clip asks of the `AudioPlayer` directly fires no event.
    int Playing(std::string_view clip);
    /// The seconds since the launch at which the event fired last, or -1 if it never did.
    double When(std::string_view event) const;
    /// Every text in sight.
    std::vector<std::string> Texts();

    std::vector<std::string> log;
    std::vector<std::string> problems;  ///< the warnings and errors among `log`
    LogCapture capture;
    std::ostringstream output;  ///< what the driver has printed
    Driver driver;
};

}  // namespace klomb
