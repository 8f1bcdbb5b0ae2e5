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

}  // namespace
}  // namespace klomb
