#include "game/fatalities/fatality_instance.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;

class MechanismTraps : public PlayFixture {
protected:
    /// The death that is playing, by name; empty when none is.
    std::string Death() {
        std::string name;
        GetScene().ForEach<FatalityInstance>(
            [&](FatalityInstance& death) { name = death.Owner().name; });
        return name;
    }
};

TEST_F(MechanismTraps, EachKillsARunnerWhoComesStraightAtItWithItsOwnDeath) {
    const struct {
        const char* trap;
        float ahead;  ///< the stapler's jaw comes down as the runner gets there
        const char* kind;
        const char* death;  ///< empty for any of the general ones
    } cases[] = {
        {"traps/stapler", 8, "Stapler", "FATALITY_Stapler"},
        {"traps/filing_cabinet", 12, "FilingCabinet", ""},
        {"traps/bear_trap", 6, "Beartrap", "FATALITY_BearTrap"},
        {"traps/mousetrap", 6, "MouseTrap", "FATALITY_Mousetrap"},
        {"traps/woodchipper", 6, "Woodchipper", "FATALITY_Woodchipper"},
        {"traps/spike_wall", 6, "Spikewall", "FATALITY_Spikewall"},
    };
    for (const auto& [trap, ahead, kind, death] : cases) {
        SCOPED_TRACE(trap);
        Relaunch();
        Play(
            fmt::format("wait 2; tap StartButton; until CONTROL_STARTED; wait 1.5; place {} {}; "
                        "until PLAYER_KILLED 4",
                        trap, ahead));
        EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre(kind));
        if (*death != '\0') EXPECT_EQ(Death(), death);
    }
}

}  // namespace
}  // namespace klomb
