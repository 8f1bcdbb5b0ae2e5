#include "game/frontend/round/score.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/fatalities/character_fatalities.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

/// A runner that passes through everything, so that it runs on for as long as a test needs.
class LongRun : public PlayFixture {
protected:
    LongRun() { PassThroughEverything(); }

    float Metres() {
        return GetScene().Find<Score>(objects::kScoreController)->GetCurrentRawDistance();
    }
    /// The point of the runner that the score measures.
    Object& Measured() {
        const Object& runner = *Characters(GetScene()).GetCurrentSkinGameObject();
        return *runner.Get<CharacterFatalities>()->deathFollowTrans;
    }
    float MeasuredZ() { return Measured().Position().z; }
};

TEST_F(LongRun, NeverFallsAndGainsAHundredMetresAtMostInTheTenSecondsAfterDeath) {
    for (const float waited : {1.0f, 10.5f}) {  // seconds after the death
        SCOPED_TRACE(waited);
        Relaunch();
        Play("wait 3; tap StartButton; until CONTROL_STARTED; wait 10");
        StrikeDown();
        const float atDeath = Metres();

        // A start far back or far ahead stands for a body that falls back or flies on.
        Score& score = *GetScene().Find<Score>(objects::kScoreController);
        score.SetContinueScore(-500);
        Play(fmt::format("wait {}", waited));
        EXPECT_GE(Metres(), atDeath);
        const float before = Metres();
        score.SetContinueScore(500);
        Play("wait 0.5");
        EXPECT_FLOAT_EQ(Metres(),
                        waited < 10 ? atDeath + Tuning().maxPointsToGainAfterDeath : before);
    }
}

TEST_F(LongRun, KeepsTheScoreContinuousOverManyOriginShifts) {
    Play("wait 3; tap StartButton; until CONTROL_STARTED");
    // The score counts on from its value at a shift, so the shift must bring the runner to z = 0.
    ASSERT_EQ(GetScene().Find(objects::kResetTarget)->Position().z, 0);
    // Shifts come far more often than in play, so that there are many before the top floors.
    constexpr float kShiftEvery = 60;  // units
    GetScene().Find(objects::kResetTrigger)->SetPosition({0, 0, kShiftEvery});
    constexpr int kShifts = 20;
    float shifted = 0;                 // units that the world has been moved back
    float biggestPlainStep = 0;        // metres in a frame without a shift
    std::vector<float> stepsAtShifts;  // in the frame of each shift and in the next
    size_t eventsSeen = driver.Events().size();
    float last = Metres();
    bool didShift = false;

    for (int frame = 0; std::ssize(stepsAtShifts) < 2 * kShifts && frame < 60 * 300; ++frame) {
        driver.Step();
        const float step = Metres() - last;
        last = Metres();
        const bool followsShift = std::exchange(didShift, false);
        for (; eventsSeen < driver.Events().size(); ++eventsSeen) {
            const Driver::Event& event = driver.Events()[eventsSeen];
            if (event.name != "COORDINATE_RESET") continue;
            shifted += std::stof(event.payload);
            didShift = true;
        }
        if (didShift || followsShift) {
            stepsAtShifts.push_back(step);
        } else {
            biggestPlainStep = std::max(biggestPlainStep, step);
        }
    }

    ASSERT_THAT(stepsAtShifts, testing::SizeIs(2 * kShifts));
    for (const float step : stepsAtShifts) {
        EXPECT_GE(step, 0);
        EXPECT_LE(step, biggestPlainStep) << "a jump at a shift";
    }
    // It is still the way run from the lobby door, less at most a frame's, held at each shift.
    const float run =
        (shifted + MeasuredZ() - Tuning().distBeforeFirstDoor) * Score::scoreMultiplier;
    EXPECT_LE(Metres(), run + 0.01f);
    EXPECT_GE(Metres(), run - kShifts * biggestPlainStep);
}

}  // namespace
}  // namespace klomb
