/*
 * Plays scripted games and judges them by the events they log. The trap tests go through
 * MeetJustAhead, which sets one trap before a runner with the autopilot off or on, then look at
 * what fired. The replay tests use no fixture: each runs two games, every one in a Driver of its
 * own that writes to a string stream, and compares the two texts.
 */
#include "support/play_fixture.h"

#include <fstream>

#include "platform/temp_folder.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pilot : public PlayFixture {
protected:
    /// Places the trap just ahead of a runner who has only now taken control, before the first
    /// section arrives, and lets the runner meet it.
    void MeetJustAhead(std::string_view trap, bool steering) {
        Play(
            fmt::format("wait 2; tap StartButton; autopilot {}; until CONTROL_STARTED; place {} 7; "
                        "wait 1.5",
                        steering ? "on" : "off", trap));
    }
};

TEST_F(Pilot, EachLoopingTrapInThePathKillsUnderItsOwnKind) {
    const std::pair<const char*, const char*> traps[] = {
        {"traps/floor_saw", "FloorSaw"},     {"traps/guillotine", "Guillotine"},
        {"traps/hammer", "Hammer"},          {"traps/pendulum_saw", "PendulumSaw"},
        {"traps/police_car", "PoliceDonut"}, {"traps/scissors", "Scissors"},
        {"traps/spike_log", "SpikeLog"},     {"traps/tenderizer", "Tenderizer"},
    };
    for (const auto& [trap, kind] : traps) {
        Relaunch();
        MeetJustAhead(trap, /*steering=*/false);
        // Exactly one entry must match, so a second kill, or one left over from the previous
        // trap's game, fails here. The kind need not follow the file name: police_car has to
        // report PoliceDonut.
        EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre(kind)) << trap;
    }
}

TEST_F(Pilot, TheAutopilotSteersRoundWhatItSees) {
    MeetJustAhead("traps/hammer", /*steering=*/true);
    // The test above has this same hammer kill a runner who does not steer, so surviving it here
    // is down to the autopilot.
    EXPECT_THAT(Fired("PLAYER_KILLED"), IsEmpty());
}

TEST(Replay, TheSameSeedGivesTheSameRun) {
    const auto play = [] {
        std::ostringstream out;
        Driver driver({.seed = 7, .date = Date{2026, 3, 10}}, out);
        driver.Launch();
        std::istringstream script(
            "wait 3\ntap StartButton\nautopilot on\nwait 30\nautopilot off\nwait 30\nmonkey 10\n");
        driver.Run(script, "replay");
        return out.str();
    };
    const std::string first = play();
    // Two runs that stopped early could also be equal, so the first must have got as far as a
    // death.
    EXPECT_THAT(first, testing::HasSubstr("PLAYER_KILLED"));
    EXPECT_EQ(first, play());
}

// A monkey's failure is worth nothing unless it can be watched again.
TEST(Replay, TheMonkeysMovesPlayTheSameGameAgain) {
    const TempFolder folder;
    const std::filesystem::path moves = folder.Path() / "moves.txt";
    const auto play = [](const std::string& lines) {
        std::ostringstream out;
        Driver driver({.seed = 3, .date = Date{2026, 3, 10}}, out);
        driver.Launch();
        std::istringstream script(lines);
        driver.Run(script, "monkey");
        std::string events = out.str();
        // Only the text before the first "monkey " is compared; if there is none, find gives npos
        // and the whole text is kept.
        return events.substr(0, events.find("monkey "));
    };
    const std::string first = play(fmt::format("wait 2\nmonkey 40 {}\n", moves.string()));
    std::ifstream file(moves);
    const std::string again =
        play("wait 2\n" + std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_THAT(first, testing::HasSubstr("MAIN_MENU_RETURN"));
    EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace klomb
