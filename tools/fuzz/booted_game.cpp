#include "booted_game.h"

#include <sstream>

#include "base/log.h"

namespace klomb {

Driver& BootedGame() {
    // Kept for the whole run: a target is ended by libFuzzer, never returned from.
    static LogCapture silence([](LogLevel, std::string_view) {});
    static std::ostringstream output;
    static Driver& driver = []() -> Driver& {
        Driver& launched = *new Driver(Options{.date = Date{2026, 3, 10}}, output);
        launched.printsEvents = false;
        launched.Launch();
        std::istringstream script("until LOAD_COMPLETE_START_GAME");
        launched.Run(script, "boot");
        return launched;
    }();
    output.str({});
    return driver;
}

}  // namespace klomb
