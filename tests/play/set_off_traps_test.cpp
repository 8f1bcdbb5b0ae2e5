#include "game/core/events.h"
#include "game/fatalities/fatality_instance.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SetOffTrapsInPlay : public PlayFixture {
protected:
    /// Places the trap ahead of a runner who has only now taken control and never steers, unless
    /// told to lean away first, and lets the runner meet it.
    void Meet(std::string_view trap, std::string_view lean) {
        Play(fmt::format("wait 2; tap StartButton; until CONTROL_STARTED; place {} 9; {}; wait 2.5",
                         trap, lean));
    }

    std::string Death() {
        std::string played;
        GetScene().ForEach<FatalityInstance>(
            [&](FatalityInstance& death) { played = death.Owner().name; });
        return played;
    }
};

TEST_F(SetOffTrapsInPlay, EachKillsUnderItsOwnKindWithItsOwnDeath) {
    const struct {
        const char* trap;
        const char* lean;
        const char* kind;
        const char* death;
    } cases[] = {
        {"traps/shark", "wait 0", "Shark", "FATALITY_SharkBite"},
        {"traps/laser_beam_small", "wait 0", "LaserBeamSmall", "FATALITY_LaserBeam"},
        {"traps/laser_beam_large", "wait 0", "LaserBeamLarge", "FATALITY_LaserBeam"},
        // Round the ramp and into its spikes.
        {"traps/ramp", "tilt 0.5; wait 0.4; tilt 0", "Ramp", ""},
    };
    for (const auto& [trap, lean, kind, death] : cases) {
        Relaunch();
        Meet(trap, lean);
        EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre(kind)) << trap;
        if (*death) {
            EXPECT_EQ(Death(), death) << trap;
        }
    }
}

TEST_F(SetOffTrapsInPlay, ARampThrowsWhoeverMeetsItOverItsSpikesAtEveryFloorsSpeed) {
    for (const int floor : {1, 11}) {
        Relaunch();
        Play("wait 2; tap StartButton; until CONTROL_STARTED");
        Events::SET_STARTING_FLOOR.FireEvent(floor);  // 5 a second, and 12.5
        Play("place traps/ramp 6; until JUMP_LAND 3");
        EXPECT_THAT(Fired("BOUNCE_BEGIN"), ElementsAre("720.00")) << floor;
        EXPECT_THAT(Fired("TRAP_KILL_LOG"), IsEmpty()) << floor;
    }
}

}  // namespace
}  // namespace klomb
