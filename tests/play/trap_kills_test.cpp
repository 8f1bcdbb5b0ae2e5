#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/emitter.h"
#include "engine/scene/template.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/fatalities/fatality_instance.h"
#include "game/level/entity_spawner.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;

/// A trap as a section would place it, and what a runner who meets it dies of.
struct TrapKill {
    std::string_view trap;   ///< its template
    std::string_view data;   ///< the data string that the section gives it
    std::string_view kind;   ///< the kind its kill is logged under
    std::string_view death;  ///< the death paired with that kind, or empty for a general one
    float ahead = 7;         ///< units before the runner
    std::string_view steer;  ///< driver commands right after it is placed
};

void PrintTo(const TrapKill& row, std::ostream* out) {
    *out << row.trap;
}

// One row a trap template. Running into it must be the end of the runner: a trap that is set off
// carries what sets it off, or is placed far enough ahead, as a fifth number, for the runner to set
// it off in time.
// clang-format off
constexpr TrapKill kTrapKills[] = {
    {"traps/floor_saw",    "", "FloorSaw",    ""},
    {"traps/guillotine",   "", "Guillotine",  ""},
    {"traps/hammer",       "", "Hammer",      ""},
    {"traps/pendulum_saw", "", "PendulumSaw", ""},
    {"traps/police_car",   "", "PoliceDonut", ""},
    {"traps/scissors",     "", "Scissors",    ""},
    {"traps/spike_log",    "", "SpikeLog",    ""},
    {"traps/tenderizer",   "", "Tenderizer",  ""},
    {"traps/stapler",        "", "Stapler",       "fatalities/stapler", 8},
    {"traps/filing_cabinet", "", "FilingCabinet", "",                   12},
    {"traps/bear_trap",      "", "Beartrap",      "fatalities/bear_trap", 6},
    {"traps/mousetrap",      "", "MouseTrap",     "fatalities/mousetrap", 6},
    {"traps/woodchipper",    "", "Woodchipper",   "fatalities/woodchipper", 6},
    {"traps/spike_wall",     "", "Spikewall",     "fatalities/spikewall", 6},
    {"traps/shark",            "", "Shark",          "fatalities/shark_bite", 9},
    {"traps/laser_beam_small", "", "LaserBeamSmall", "fatalities/laser_beam", 9},
    {"traps/laser_beam_large", "", "LaserBeamLarge", "fatalities/laser_beam", 9},
    {"traps/spikeball_crush",        "", "SpikeballCrush",       "", 14},
    {"traps/spikeball_shot",         "", "SpikeballShot",        "", 9},
    {"traps/bowling_ball_rain",      "", "BowlingBallRain",      "", 16},
    {"traps/bowling_ball_sign",      "", "BowlingBallRain",      "", 14},
    {"traps/pencil_rain",            "", "PencilRain",           "fatalities/pencil_rain", 14},
    {"traps/dynamite_drop",          "", "DynamiteDrop",         "", 14},
    {"traps/dynamite_atv",           "", "DynamiteDrop",         "", 14},
    {"traps/dynamite_blasting_zone", "", "DynamiteBlastingZone", "", 14},
    {"traps/monster_truck",          "", "MonsterTruck",         "", 8},
    {"traps/donut_barrage",          "", "DonutBarrage",         "", 11},
    {"traps/free_gems",              "", "GemsTrap",             "", 9},
    // Round the ramp and into its spikes.
    {"traps/ramp", "", "Ramp", "", 9, "tilt 0.5; wait 0.4; tilt 0"},
    {"traps/blaze", "", "Fire", "fatalities/burnt", 6},
    // Lit as the runner passes through, which burns it to death five seconds later.
    {"traps/tanning_bed", "1,0.25", "TanningBed", "fatalities/burnt", 7},
};
// clang-format on

/// Nothing but the floor: the spawner places only empty sections.
class EmptyFloor : public PlayFixture {
protected:
    void ClearTheFloor() {
        Play("wait 2");
        const Template& empty = GetScene().GetContent().Load<Template>(Json::Parse(
            R"({ "base": "sections/_section", "name": "Empty", "with": { "length": 30 } })",
            "trap kills"));
        GetScene().Find<EntitySpawner>(objects::kSpawnController)->testTrapSection = empty;
    }
};

/// The runner runs straight down an empty floor into the trap.
class TrapKills : public EmptyFloor, public testing::WithParamInterface<TrapKill> {
protected:
    void MeetTheTrap() {
        ClearTheFloor();
        const TrapKill& row = GetParam();
        Play(fmt::format("tap StartButton; until CONTROL_STARTED; place {} {} {}", row.trap,
                         row.ahead, row.data));
        if (!row.steer.empty()) Play(row.steer);
        Play("until TRAP_KILL_LOG 10");
    }

    /// The death that is playing on the runner.
    const FatalityInstance& Death() {
        std::vector<const FatalityInstance*> deaths;
        GetScene().ForEach<FatalityInstance>([&](auto& death) { deaths.push_back(&death); });
        if (deaths.size() != 1) throw std::runtime_error("not one death is playing");
        return *deaths[0];
    }
};

TEST_P(TrapKills, LogsTheKillUnderItsKindWithThePairedDeath) {
    MeetTheTrap();
    const TrapKill& row = GetParam();
    EXPECT_THAT(Fired("TRAP_KILL_LOG"), ElementsAre(row.kind));
    EXPECT_EQ(Prefs().GetInt(fmt::format("TRAP_{}_killedTotal", row.kind)), 1);

    const FatalityInstance& death = Death();
    if (row.death.empty()) {
        EXPECT_THAT(death.pairedTraps, testing::IsEmpty()) << death.displayName;
    } else {
        const Template& paired = GetScene().GetContent().Load<Template>(row.death);
        EXPECT_EQ(death.refName, paired.Get<FatalityInstance>()->refName) << death.displayName;
    }
}

TEST_F(EmptyFloor, ARampThrowsWhoeverMeetsItOverItsSpikesAtEveryFloorsSpeed) {
    for (const int floor : {1, 11}) {
        Relaunch();
        ClearTheFloor();
        Play("tap StartButton; until CONTROL_STARTED");
        Events::SET_STARTING_FLOOR.FireEvent(floor);  // 5 a second, and 12.5
        Play("place traps/ramp 6; until JUMP_LAND 3; wait 1");
        EXPECT_THAT(Fired("BOUNCE_BEGIN"), ElementsAre("720.00")) << floor;
        EXPECT_THAT(Fired("TRAP_KILL_LOG"), testing::IsEmpty()) << floor;
    }
}

// The head meets a runner in the air before it reaches the floor, where the clip has its blow: the
// hammer stops on him there, and still rings out with its dust and sparks.
TEST_F(EmptyFloor, AHammerThatStrikesARunnerInMidJumpStillRingsOut) {
    ClearTheFloor();
    Play("tap StartButton; until CONTROL_STARTED; place traps/hammer 8 1,0; wait 1; tap 360,640");
    Play("until TRAP_KILL_LOG 2; wait 0.1");
    EXPECT_THAT(Fired("JUMP"), testing::SizeIs(1));
    EXPECT_THAT(Fired("JUMP_LAND"), testing::IsEmpty());
    Object& hammer = *GetScene().Find("Hammer");
    EXPECT_FALSE(hammer.Get<Animator>()->IsEnabled());
    EXPECT_TRUE(hammer.Find("Impact")->Get<AudioSource>()->IsPlaying());
    for (const std::string_view effect : {"Dust", "Sparks"})
        EXPECT_TRUE(hammer.Find(effect)->Get<Emitter>()->IsPlaying()) << effect;
}

INSTANTIATE_TEST_SUITE_P(EveryTrap, TrapKills, testing::ValuesIn(kTrapKills), [](const auto& row) {
    const std::string_view trap = row.param.trap;
    return std::string(trap.substr(trap.rfind('/') + 1));
});

}  // namespace
}  // namespace klomb
