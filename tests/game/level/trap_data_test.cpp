/*
 * Checks how traps read the text that a level gives them, such as speed and phase, a delay or
 * nothing at all, and how their triggers pass a touch on. Place spawns a trap and hands it the
 * text before the first frame, and the tests then read the animator. Where messages matter, an Ear
 * component on the trap counts them. The traps are small JSON ones, with animation lengths chosen
 * so that the expected times are easy to tell apart.
 */
#include <map>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/emitter.h"
#include "engine/physics/rigid_body.h"
#include "game/game.h"
#include "game/level/traps/trap_triggers.h"
#include "game/model/entities.h"
#include "support/stage.h"

namespace klomb {
namespace {

/// Counts the messages that set a trap off.
class Ear final : public Component {
public:
    std::map<std::string, int> heard;

    static void Describe(Schema<Ear>& schema) {
        // Answers to both messages, so that a test can tell which of the two was sent. The name is
        // captured by value because the function outlives the loop.
        for (const auto name : {"ActivateTriggeredTrap", "ActivateTrap"}) {
            schema.Method(name, [name](Ear& ear) { ++ear.heard[name]; });
        }
    }
};

class TrapDataTest : public testing::Test, public Stage {
protected:
    TrapDataTest() { RegisterGame(content.Types()); }

    // Returns the animator, as that is what most tests read; the trap itself is its Owner.
    Animator& Place(std::string_view trap, std::string data) {
        Object& placed = Spawn(trap);
        placed.Get<EntityTrap>()->SetEntityData(std::move(data));
        return *placed.Get<Animator>();
    }
};

constexpr std::string_view kLoop = R"({ "components": { "EntityTrap": {}, "TrapHammerData": {},
    "Animator": { "machine": { "loop": true, "length": 100 } } } })";

TEST_F(TrapDataTest, SpeedAndPhaseApplyTogetherOrNotAtAll) {
    // Both values must be good numbers or neither counts, so "2," leaves the speed at 1 too. A
    // blank before the second number and a third value do no harm. "nan" is refused, and "Rand"
    // with a capital is not the keyword.
    const struct {
        std::string data;
        float speed, phase;
    } cases[] = {
        {"2,0.5", 2, 0.5f}, {"0.5, 0.25,9", 0.5f, 0.25f}, {"", 1, 0},      {"2", 1, 0},
        {"2,", 1, 0},       {"fast,0.5", 1, 0},           {"2,nan", 1, 0}, {"Rand,0.5", 1, 0}};
    for (const auto& [data, speed, phase] : cases) {
        const Animator& animator = Place(kLoop, data);
        // The loop is 100 s long, so one frame hardly moves the phase and it can still be compared
        // with the start value.
        RunFrames(1);
        EXPECT_EQ(animator.speed, speed) << data;
        EXPECT_NEAR(animator.NormalizedTime(), phase, 0.01) << data;
    }
}

TEST_F(TrapDataTest, RandGivesEachCopyItsOwnPaceAndTiming) {
    const Animator& first = Place(kLoop, "rand,rand");
    const Animator& second = Place(kLoop, "rand,rand");
    RunFrames(1);
    // A random speed lies between 0.5 and 1.5.
    EXPECT_NEAR(first.speed, 1, 0.5);
    EXPECT_NE(first.speed, second.speed);
    EXPECT_GT(std::abs(first.NormalizedTime() - second.NormalizedTime()), 0.01);
}

TEST_F(TrapDataTest, ABearTrapSnapsOnceAfterItsDelay) {
    constexpr std::string_view kBearTrap =
        R"({ "components": { "EntityTrap": {}, "TrapBearTrapData": {},
        "Animator": { "machine": { "states": { "Open": {}, "Activate": { "length": 0.5, "next": "Open" } } } } } })";
    // A decimal comma is no number here, whatever the locale.
    for (const auto& [data, delay] : {std::pair{"1.5", 1.5f}, {"soon", 0.0f}, {"1,5", 0.0f}}) {
        // For "1.5" the jaws are still open at 1.4 s and shut at 1.7 s. The other two texts are
        // not numbers and mean no delay, so they are shut at 0.2 s.
        Animator& jaws = Place(kBearTrap, data);
        jaws.Owner().Send("ActivateTriggeredTrap");
        if (delay > 0) {
            RunSeconds(delay - 0.1f);
            EXPECT_EQ(jaws.CurrentState(), "Open") << data;
        }
        RunSeconds(delay > 0 ? 0.3f : 0.2f);
        EXPECT_EQ(jaws.CurrentState(), "Activate") << data;
        // Sent while the jaws are shut. The snap lasts 0.5 s, and 0.4 s later, at 2.1 s or 0.6 s
        // in all, they must be open again, so the second message started nothing.
        jaws.Owner().Send("ActivateTriggeredTrap");
        RunSeconds(0.4f);
        EXPECT_EQ(jaws.CurrentState(), "Open") << data;
    }
}

TEST_F(TrapDataTest, AStaplerShowsTheLogoOnTheSideThatItTurnsTowardsUs) {
    constexpr std::string_view kStapler = R"({ "components": { "EntityTrap": {},
        "TrapStaplerData": { "stapleObject": {}, "stapleSpawnPoint": ".", "characterAttachPoint": ".",
                             "klombLogoRight": "Right", "klombLogoLeft": "Left" },
        "Animator": { "machine": { "loop": true, "length": 1 } } },
        "children": [{ "name": "Right" }, { "name": "Left" }] })";
    for (const auto& [yaw, right] : {std::pair{0.0f, true},
                                     {90, true},
                                     {91, false},
                                     {180, false},
                                     {270, false},
                                     {359, false}}) {
        Object& stapler = Place(kStapler, "").Owner();
        // The side is chosen when the data is set, from the turn at that moment. Place has already
        // set it once for the unturned stapler, so it is set again after the turn.
        stapler.SetRotation(FromEuler({0, yaw, 0}));
        stapler.Get<EntityTrap>()->SetEntityData("");
        // Yaws of 0 to 90 show the right logo and 91 to 359 the left one, so a degree to either
        // side of 0 makes a difference.
        EXPECT_EQ(stapler.Find("Right")->IsActive(), right) << yaw;
        EXPECT_EQ(stapler.Find("Left")->IsActive(), !right) << yaw;
    }
}

TEST_F(TrapDataTest, AFilingCabinetShootsItsDrawersOneByOneAlongTheirOwnAxes) {
    // Turned a quarter, so that each drawer's own z is the world's +x.
    Object& cabinet = Spawn(R"({ "rotation": [0, 90, 0],
        "components": { "EntityTrap": {}, "TrapFilingCabinetAudio": { "audioSource": "Shoot" },
            "TrapFilingCabinetData": { "drawer01": "1", "drawer02": "2", "drawer03": "3", "drawer04": "4",
                                       "paperParticles01": "Paper" } },
        "children": [
            { "name": "Shoot", "components": { "AudioSource": { "clip": "sounds/filing_cabinet" } } },
            { "name": "Paper", "components": { "Emitter": { "playOnEnable": false, "bursts": [[0, 5]] } } },
            { "name": "1", "position": [0, 40, 0], "components": { "RigidBody": { "mass": 10, "isKinematic": true, "useGravity": false, "drag": 0 } } },
            { "name": "2", "position": [0, 30, 0], "components": { "RigidBody": { "mass": 10, "isKinematic": true, "useGravity": false, "drag": 0 } } },
            { "name": "3", "position": [0, 20, 0], "components": { "RigidBody": { "mass": 10, "isKinematic": true, "useGravity": false, "drag": 0 } } },
            { "name": "4", "position": [0, 10, 0], "components": { "RigidBody": { "mass": 10, "isKinematic": true, "useGravity": false, "drag": 0 } } }
        ] })");
    cabinet.Get<EntityTrap>()->SetEntityData("");
    RunFrames(1);
    std::vector<Ref<RigidBody>> drawers;
    for (const char* name : {"1", "2", "3", "4"})
        drawers.push_back(cabinet.Find(name)->Get<RigidBody>());
    const float speeds[] = {15, 10, 8, 5};  // impulses of 150, 100, 80 and 50 on a mass of 10
    // Below zero means that the drawer has not left yet, as 0 is a valid time for the first.
    std::vector<float> leftAt(4, -1);
    AudioSource& shoot = *cabinet.Find("Shoot")->Get<AudioSource>();
    int shots = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The second message comes at 0.5 s, between the third drawer at 0.4 s and the fourth at
        // 0.6 s. It must neither restart the row nor add a shot.
        if (frame == 0 || frame == 30) cabinet.Send("ActivateTriggeredTrap");
        RunFrames(1);
        // Stopped after every frame, the sound is heard again only when a shot plays it.
        shots += shoot.IsPlaying();
        shoot.Stop();
        for (size_t i = 0; i < 4; ++i) {
            // Runs once for each drawer, in the first frame that it moves, and checks its speed
            // there. The cabinet is turned, so the push must show in x and not in z.
            if (leftAt[i] < 0 && glm::length(drawers[i]->velocity) > 0) {
                leftAt[i] = static_cast<float>(frame) * kFrame;
                EXPECT_NEAR(drawers[i]->velocity.x, speeds[i], 0.05f) << i;
                EXPECT_NEAR(drawers[i]->velocity.z, 0, 0.05f) << i;
            }
        }
    }
    // The drawers leave 0.2 s apart. A shot may come a frame early or late, and the factor of 1.01
    // leaves space for rounding.
    EXPECT_THAT(leftAt,
                testing::Pointwise(testing::FloatNear(kFrame * 1.01f), {0.0f, 0.2f, 0.4f, 0.6f}));
    EXPECT_EQ(shots, 4);
    EXPECT_GT(cabinet.Find("Paper")->Get<Emitter>()->Particles().size(), 0u);
}

TEST_F(TrapDataTest, ALoopingTrapTakesNoDataFromTheOlderCarrier) {
    Object& trap = Spawn(R"({ "components": { "EntityData": {}, "TrapPendulumData": {},
        "Animator": { "machine": { "loop": true, "length": 100 } } } })");
    // The same text doubles the speed on an EntityTrap; from this carrier it must change nothing,
    // and must not be reported as a problem either.
    trap.Get<EntityData>()->SetEntityData("2,0.5");
    RunFrames(1);
    EXPECT_EQ(trap.Get<Animator>()->speed, 1);
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(TrapDataTest, ALiveTriggerIsSetOffByDebrisOnly) {
    Object& trap =
        Spawn(R"({ "children": [{ "name": "Volume", "children": [{ "name": "Blade" }] }] })");
    Ear& ear = trap.Add<Ear>();
    auto& trigger = trap.Find("Volume")->Add<TrapUtilityLiveTrigger>();
    // The visitors are child objects without a tag of their own, so the trigger has to look
    // further up to tell debris from the floor or the runner. The last is a part of the trap
    // itself, which must not set it off.
    const std::pair<Object*, int> visitors[] = {
        {&Spawn(R"({ "children": [{ "name": "Chip" }] })").Child(0), 1},
        {&Spawn(R"({ "tag": "Floor", "children": [{ "name": "Tile" }] })").Child(0), 0},
        {&Spawn(R"({ "tag": "Player", "children": [{ "name": "Shin" }] })").Child(0), 0},
        {&*trap.Find("Volume/Blade"), 0},
    };
    for (const auto& [visitor, messages] : visitors) {
        // Starts the count again, so that each visitor is judged alone.
        ear.heard.clear();
        trigger.OnTriggerEnter({*visitor, kZero});
        EXPECT_EQ(ear.heard["ActivateTriggeredTrap"], messages) << visitor->name;
    }
}

TEST_F(TrapDataTest, ATriggerHelperTellsItsAncestorsOfTheRunnersFirstVisit) {
    Object& trap = Spawn(R"({ "children": [{ "name": "Volume" }] })");
    Object& volume = *trap.Find("Volume");
    Ear& root = trap.Add<Ear>();
    Ear& own = volume.Add<Ear>();
    auto& helper = volume.Add<TrapTriggerHelper>();
    Object& stranger = Spawn("{}");
    Object& runner = Spawn(R"({ "tag": "Player" })");
    // The stranger goes first to show that it does not use up the one visit that counts. Of the
    // runner's two visits, the second must stay silent.
    for (Object* visitor : {&stranger, &runner, &runner}) helper.OnTriggerEnter({*visitor, kZero});
    // The volume itself and the trap above it are both told. Matching the whole map also shows
    // that "ActivateTriggeredTrap" was not sent.
    for (const Ear* told : {&root, &own}) {
        EXPECT_THAT(told->heard, testing::ElementsAre(testing::Pair("ActivateTrap", 1)));
    }
}

}  // namespace
}  // namespace klomb
