#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/events.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using State = CharacterMotor::CharacterState;

/// The real runner in a round, with its bones off so that nothing ends the round.
class RunnerMotion : public PlayFixture {
protected:
    RunnerMotion() { PassThroughEverything(); }

    void ClockIn() { Play("wait 3; tap StartButton; until CONTROL_STARTED; wait 0.5"); }
    CharacterMotor& Motor() { return *Characters(GetScene()).GetCurrentCharacterMotor(); }
};

TEST_F(RunnerMotion, StacksCoffeesAndRestartsTheSprintWithEach) {
    ClockIn();
    // With one coffee 1.5 times the run, then 3, 3.75, 4.5 and 5.25; a sixth changes nothing.
    for (const float times : {1.5f, 3.0f, 3.75f, 4.5f, 5.25f, 5.25f}) {
        Motor().ReportSprintPickup(3);
        const float run = Motor().GetCurrentRunSpeed() / 1.5f;  // the doors raise it
        EXPECT_FLOAT_EQ(Motor().ForwardSpeed(), run * times);
        Play("wait 2");
    }
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Sprinting);
    Play("until SPRINT_END 1.1");
    EXPECT_EQ(Motor().GetCurrentCharacterState(), State::Running);
    EXPECT_FLOAT_EQ(Motor().ForwardSpeed(), Motor().GetCurrentRunSpeed());
}

TEST_F(RunnerMotion, GainsSpeedAtEachDoorUpToTheTenth) {
    ClockIn();
    const float start = Motor().ForwardSpeed();
    for (int door = 1; door <= 11; ++door) Motor().FloorSpeedIncrease();
    EXPECT_FLOAT_EQ(Motor().ForwardSpeed(), 12.5f * start / 5);

    // A continued round starts on its floor at that floor's speed.
    Relaunch();
    ClockIn();
    Events::SET_STARTING_FLOOR.FireEvent(4);
    EXPECT_FLOAT_EQ(Motor().ForwardSpeed(), 7.25f * start / 5);
}

TEST_F(RunnerMotion, SteersOnlyOnFootAndStaysWithinTheWalls) {
    ClockIn();
    Play("tilt 1; wait 2");
    const float wall = Motor().Owner().Position().x;
    EXPECT_GT(wall, 3);
    Play("wait 1");
    EXPECT_FLOAT_EQ(Motor().Owner().Position().x, wall);

    // In the air the runner keeps its line; it steers in the frame of the take-off only.
    Play("tilt -1; tap AbilityButton; wait 0.05");
    const float takeOff = Motor().Owner().Position().x;
    EXPECT_NEAR(takeOff, wall - 0.5f, 0.01f);
    Play("wait 0.3");
    EXPECT_FLOAT_EQ(Motor().Owner().Position().x, takeOff);
}

// A phone that saves its battery draws 30 frames a second instead of 60: the runner must cover
// the same ground, jump as high and as long, and steer as far.
TEST_F(RunnerMotion, RunsJumpsAndSteersAlikeAtThirtyAndSixtyFramesASecond) {
    struct Motion {
        float run = 0;    ///< units in a second and a half
        float steer = 0;  ///< units aside in a fifth of a second of a slight tilt
        float height = 0;
        double airborne = 0;  ///< seconds
    };
    const auto measure = [&](int rate) {
        Relaunch();
        ClockIn();
        Play(fmt::format("rate {}", rate));
        Motion motion;
        const Vec3 start = Motor().Owner().Position();
        Play("wait 1.5");
        EXPECT_TRUE(Fired("COORDINATE_RESET").empty()) << "the floor moved under the runner";
        motion.run = Motor().Owner().Position().z - start.z;
        Play("tilt 0.05; wait 0.2; tilt 0");
        motion.steer = Motor().Owner().Position().x - start.x;
        Play("tap AbilityButton; until JUMP");
        while (Fired("JUMP_LAND").empty()) {
            motion.height = std::max(motion.height, Motor().Owner().Position().y);
            driver.Step();
        }
        motion.airborne = When("JUMP_LAND") - When("JUMP");
        return motion;
    };
    const Motion slow = measure(30);
    const Motion fast = measure(60);
    EXPECT_NEAR(slow.run, fast.run, 0.05f * std::abs(fast.run));
    EXPECT_NEAR(slow.steer, fast.steer, 0.05f * std::abs(fast.steer));
    EXPECT_NEAR(slow.height, fast.height, 0.05f * fast.height);
    EXPECT_NEAR(slow.airborne, fast.airborne, 0.05 * fast.airborne);
}

}  // namespace
}  // namespace klomb
