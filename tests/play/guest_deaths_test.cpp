/*
 * Plays rounds as the guest characters, strikes the runner down and checks how the death looks,
 * what it spills and when it stops. A test clocks in before it calls Die, because the lookups go
 * through the current skin and the one FatalityInstance that the kill leaves in the scene. One
 * suite times its checks from the kill, another plays with gore off, and the tests after them
 * follow single guests.
 */
#include <functional>

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/emitter.h"
#include "engine/physics/joint.h"
#include "engine/scene/template.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/fatalities/fatality_instance.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::IsEmpty;

/// A round as one of the guests, struck down by a hammer as soon as the runner has control.
class Guest : public PlayFixture {
public:
    using PlayFixture::Play;

    // Writes the skin and its unlock before the round starts, so "spoops" sets
    // OTH_currentSkinIndexPlayable to spoops and SKIN_spoops_unlocked to 1. With gore off, the
    // game is launched a second time before the round begins.
    void ClockIn(std::string_view character, bool gore = true) {
        Play(fmt::format("pref OTH_currentSkinIndexPlayable {0}; pref SKIN_{0}_unlocked 1",
                         character));
        if (!gore) {
            // The first boot, as the intro ends, stores the default settings.
            Play("until LOAD_COMPLETE_START_GAME");
            // Saved only once that boot has stored its defaults, which would otherwise replace it;
            // the relaunch then starts with gore already off.
            Store().SaveGoreEnabled(false);
            Play("wait 0.1");
            Relaunch();
        }
        Play("wait 2; tap StartButton; until CONTROL_STARTED; wait 0.5");
    }
    void Die() {
        StrikeDown();
        Play("until TRAP_KILL_LOG 1");
    }

    // Public, like the lookups below it, because the lambdas in the table call it from outside the
    // class.
    Object& Runner() { return *Characters(GetScene()).GetCurrentSkinGameObject(); }
    Color ChestColor() { return Runner().Find("#Chest")->Get<MeshRenderer>()->color; }
    std::vector<Ref<MeshRenderer>> Renderers() { return Runner().AllBelow<MeshRenderer>(); }
    size_t ParticlesOf(std::string_view emitter) {
        return Runner().Find(fmt::format("#{}", emitter))->Get<Emitter>()->Particles().size();
    }
    /// Droplets in the air or on the floor, from any wound or drip in the scene.
    size_t Blood() {
        size_t droplets = 0;
        GetScene().ForEach<Emitter>([&](Emitter& emitter) {
            // Matches the owner's name with its capital B, so smoke, sparks and other emitters add
            // nothing.
            if (emitter.Owner().name.find("Blood") != std::string::npos) {
                droplets += emitter.Particles().size();
            }
        });
        return droplets;
    }
    /// The death that is playing on the runner.
    const FatalityInstance& Death() {
        std::vector<const FatalityInstance*> deaths;
        GetScene().ForEach<FatalityInstance>([&](auto& death) { deaths.push_back(&death); });
        // Throws instead of using an EXPECT, since with no death there would be no reference to
        // return, and with two the choice would be arbitrary.
        if (deaths.size() != 1) throw std::runtime_error("not one death is playing");
        return *deaths[0];
    }
};

/// A guest's own death, and what it has done by each of a few moments after the kill.
struct OwnDeath {
    std::string_view character;
    std::string_view death;
    std::vector<std::pair<float, std::function<void(Guest&)>>> checks;  ///< seconds, in order
};

void PrintTo(const OwnDeath& row, std::ostream* out) {
    *out << row.character;
}

bool IsBlack(const Color& color) {
    return color.r == 0 && color.g == 0 && color.b == 0;
}

const OwnDeath kOwnDeaths[] = {
    // Reddens by ever smaller steps for about 4 s, smoking, and then stays as it is.
    {"zedrik_sunburn",
     "fatalities/sunburn",
     {{0.5f,
       [](Guest& guest) { EXPECT_GT(guest.ParticlesOf("Particle System Sizzle Smoke"), 0u); }},
      {3.6f,
       [](Guest& guest) {
           const Color before = guest.ChestColor();
           guest.Play("wait 0.3");
           EXPECT_NE(guest.ChestColor(), before) << "still reddening";
       }},
      {4.6f,
       [](Guest& guest) {
           const Color done = guest.ChestColor();
           EXPECT_NEAR(done.r, 0.9f, 0.05f);
           EXPECT_NEAR(done.g, 0.1f, 0.05f);
           guest.Play("wait 1");
           // Exact equality after a whole second, so even one more tiny step of reddening would
           // fail.
           EXPECT_EQ(guest.ChestColor(), done);
       }}}},
    // Rides its rocket for a second, then blows up and is charred.
    {"zedrik_napalm",
     "fatalities/napalm",
     {{0.8f,
       [](Guest& guest) {
           EXPECT_GT(guest.ParticlesOf("BlastOff"), 0u);
           EXPECT_EQ(guest.ParticlesOf("Explode"), 0u);
           EXPECT_FALSE(IsBlack(guest.ChestColor()));
       }},
      {1.2f,
       [](Guest& guest) {
           EXPECT_GT(guest.ParticlesOf("Explode"), 0u);
           for (const Ref<MeshRenderer>& renderer : guest.Renderers()) {
               EXPECT_TRUE(IsBlack(renderer->color)) << renderer->Owner().name;
           }
       }}}},
    // Every joint lets go, and the bones are lifted one by one.
    {"spoops",
     "fatalities/spoops",
     {{0.25f, [](Guest& guest) { EXPECT_THAT(guest.Runner().AllBelow<Joint>(), IsEmpty()); }},
      {1.2f,
       [](Guest& guest) {
           // The right forearm goes last, at 1.1 s.
           EXPECT_GT(
               guest.Runner().Find("#arm_lower_right_controller")->Get<RigidBody>()->velocity.y, 1);
       }}}},
};

// Takes only the parameter interface, because Guest already brings the test base class and
// TestWithParam would add a second one.
class OwnDeaths : public Guest, public testing::WithParamInterface<OwnDeath> {};

TEST_P(OwnDeaths, PlayWithGoreOnWhateverKilledAndRunTheirCourse) {
    const OwnDeath& row = GetParam();
    ClockIn(row.character);
    Die();
    // The expected name comes from the death's template, so the table needs only its path. The
    // kill log still names the hammer: the guest's death replaces the scene that plays, not the
    // recorded cause.
    EXPECT_EQ(Death().refName,
              GetScene().GetContent().Load<Template>(row.death).Get<FatalityInstance>()->refName);
    EXPECT_EQ(Fired("TRAP_KILL_LOG"), std::vector<std::string>{"Hammer"});

    float at = 0;
    for (const auto& [seconds, check] : row.checks) {
        // Waits only the rest of the way to the next moment: for checks at 0.5 and 3.6 that is 0.5
        // and then 3.1. Time that a check plays itself is not deducted, so after the 0.3 s spent
        // in the 3.6 check the one at 4.6 runs about 4.9 s after the kill.
        Play(fmt::format("wait {}", seconds - at));
        at = seconds;
        SCOPED_TRACE(fmt::format("{} s after the kill", seconds));
        check(*this);
    }
    EXPECT_THAT(problems, IsEmpty());
}

// The character becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores, so it also has to be unique within the table.
INSTANTIATE_TEST_SUITE_P(EveryGuest, OwnDeaths, testing::ValuesIn(kOwnDeaths),
                         [](const auto& row) { return std::string(row.param.character); });

class GoreOff : public Guest, public testing::WithParamInterface<std::string_view> {};

TEST_P(GoreOff, SpillsNoBloodAndDiesTheGentleWay) {
    ClockIn(GetParam(), false);
    Play("wait 1");
    EXPECT_EQ(Blood(), 0u) << "while running";
    Die();
    EXPECT_TRUE(Death().noGore) << Death().displayName;
    Play("wait 3");
    EXPECT_EQ(Blood(), 0u) << "after the death";
}

INSTANTIATE_TEST_SUITE_P(EveryBleedingGuest, GoreOff,
                         testing::Values("zedrik_sunburn", "zedrik_napalm", "spoops",
                                         "zedrik_horseman"));

TEST_F(Guest, TheHorsemansHeadDripsOnlyWhileGoreIsSwitchedOn) {
    ClockIn("zedrik_horseman");
    Play("wait 1");
    EXPECT_GT(Blood(), 0u);
    Events::GORE_SWITCHED.FireEvent(false);
    Play("wait 0.1");
    // Droplets already on the floor count too, so switching gore off has to clear them and not
    // merely stop new ones.
    EXPECT_EQ(Blood(), 0u);
    Events::GORE_SWITCHED.FireEvent(true);
    Play("wait 1");
    EXPECT_GT(Blood(), 0u);
}

TEST_F(Guest, TheRobotPowersDownInSmokeAndSparksAndTheAlienAntennaStops) {
    ClockIn("zedrik_4000");
    const Ref<Animator> face = Runner().Find("#Face")->Get<Animator>();
    EXPECT_EQ(face->CurrentState(), "On");
    Die();
    Play("wait 0.5");
    EXPECT_EQ(face->CurrentState(), "Zedrik 4000 Power Down");
    EXPECT_GT(ParticlesOf("DeathSmoke"), 0u);
    EXPECT_GT(ParticlesOf("DeathSparks"), 0u);

    Relaunch();
    ClockIn("alien");
    const Ref<Object> antenna = Runner().Find("#Antenna");
    // Shown to be turning first, as standing still after the death would otherwise prove nothing.
    const Quat turning = antenna->LocalRotation();
    Play("wait 0.2");
    EXPECT_NE(antenna->LocalRotation(), turning);
    Die();
    const Quat stopped = antenna->LocalRotation();
    Play("wait 0.5");
    EXPECT_EQ(antenna->LocalRotation(), stopped);
}

TEST_F(Guest, TheParrotFliesOffAtDeathAndIsOnTheShoulderNextRound) {
    ClockIn("tobrin");
    // Both are looked up at each call, so the same helpers find the next round's objects after the
    // restart.
    const auto seat = [this] { return Runner().Find("#ParrotSeat"); };
    const auto parrot = [this] { return Runner().Find("#ParrotTobrin"); };
    EXPECT_EQ(parrot()->Parent(), seat().Get());
    Die();
    Play("wait 2");
    EXPECT_EQ(parrot()->Parent(), &Runner());
    EXPECT_GT(parrot()->Find("Bird")->Position().y - seat()->Position().y, 5);

    Play("tap 360,640; until AUDIO_TALLY_END; wait 1; tap RestartButton; until ROUND_INITIALIZED");
    Play("wait 0.5");
    EXPECT_EQ(parrot()->Parent(), seat().Get());
    EXPECT_LT(glm::distance(parrot()->Find("Bird")->Position(), seat()->Position()), 0.2f);
    EXPECT_EQ(parrot()->Get<Animator>()->CurrentState(), "Run");
}

}  // namespace
}  // namespace klomb
