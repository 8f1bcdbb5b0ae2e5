#include "engine/graphics/camera.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/round/score.h"
#include "game/frontend/round/ui_canvas.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A runner that passes through every trap, on past the record lines of earlier runs.
class RecordLines : public PlayFixture {
protected:
    RecordLines() { PassThroughEverything(); }

    /// Norm's own best and the office's, which Priya holds, in metres.
    void SetRecords(float own, float office) {
        Prefs().SetFloat("SCORE_norm_high", own);
        Prefs().SetFloat("SCORE_!total_high", office);
        Prefs().SetString("SCORE_!total_high_skinRef", "priya");
    }

    float Metres() {
        return GetScene().Find<Score>(objects::kScoreController)->GetCurrentRawDistance();
    }
    float TimeScale() { return GetScene().Time().scale; }
    long Passes() const {
        return std::ranges::count(Fired("AUDIO_PLAY_SOUNDEFFECT"), "highScoreCheckpoint");
    }
    bool SaysGreatWork() {
        return GetScene().Find("SkinRecordLine")->Find("GreatWork")->IsActive();
    }

    /// Runs until a record line is passed; gives the metres run by then.
    float RunToNextLine() {
        const long passed = Passes();
        for (int frame = 0; Passes() == passed; ++frame) {
            if (frame > 60 * 120) throw std::runtime_error("no line was passed");
            driver.Step();
        }
        return Metres();
    }

    struct SlowMotion {
        double after = 0;  ///< real seconds from the call until it began
        float scale = 1;
        double lasted = 0;  ///< real seconds
    };
    /// Waits for the game to slow down, and to come back to full speed.
    SlowMotion MeasureSlowMotion() {
        SlowMotion slow;
        const double from = driver.Seconds();
        while (TimeScale() == 1) {
            if (driver.Seconds() - from > 1) throw std::runtime_error("the game is not slowed");
            driver.Step();
        }
        slow.after = driver.Seconds() - from;
        slow.scale = TimeScale();
        while (TimeScale() != 1) {
            if (driver.Seconds() - from > 20) throw std::runtime_error("the game stays slowed");
            EXPECT_EQ(TimeScale(), slow.scale);
            driver.Step();
        }
        slow.lasted = driver.Seconds() - from - slow.after;
        return slow;
    }
};

TEST_F(RecordLines, StandAtTheirRecordsAcrossAnOriginShiftAndCelebrateEachOnce) {
    // Norm's own is passed early; the office's after the world has shifted back at z = 300.
    SetRecords(/*own=*/30, /*office=*/160);
    Play("wait 3; tap StartButton; until CONTROL_STARTED");
    const Object& office = *GetScene().Find("OverallRecordLine");
    EXPECT_EQ(office.Position().z, Tuning().distBeforeFirstDoor + 160 / Score::scoreMultiplier);

    // The runner's foremost bone touches it a little before the point that is measured.
    EXPECT_NEAR(RunToNextLine(), 30 - 0.3f, 0.3f);
    // After a tenth of a second at full speed, a quarter for 0.65 s of game time.
    EXPECT_TRUE(SaysGreatWork());
    SlowMotion slow = MeasureSlowMotion();
    EXPECT_NEAR(slow.after, 0.1, 0.02);
    EXPECT_EQ(slow.scale, 0.25f);
    EXPECT_NEAR(slow.lasted, 2.6, 0.02);

    EXPECT_THAT(Fired("COORDINATE_RESET"), IsEmpty());
    EXPECT_NEAR(RunToNextLine(), 160 - 0.3f, 0.3f);
    ASSERT_THAT(Fired("COORDINATE_RESET"), SizeIs(1));
    EXPECT_NEAR(office.Position().z + std::stof(Fired("COORDINATE_RESET")[0]),
                Tuning().distBeforeFirstDoor + 160 / Score::scoreMultiplier, 0.01f);
    // All but stopped, so that 0.75 s of game time takes 7.5 s.
    slow = MeasureSlowMotion();
    EXPECT_NEAR(slow.after, 0, 0.02);
    EXPECT_EQ(slow.scale, 0.1f);
    EXPECT_NEAR(slow.lasted, 7.5, 0.02);

    // A line that has been passed stays quiet, even if the runner meets it again.
    Object& runner = *Characters(GetScene()).GetCurrentSkinGameObject();
    GetScene().Find("OverallRecordLine")->SetPosition(runner.Position() + Vec3{0, 0, 3});
    Play("wait 2");
    EXPECT_EQ(Passes(), 2);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(RecordLines, LeaveTheGameAtFullSpeedWhenTheyAreHiddenOrTheRoundIsReset) {
    const std::pair<const char*, std::function<void(Scene&)>> cuts[] = {
        {"hidden", [](Scene& scene) { scene.Find("OverallRecordLine")->SetActive(false); }},
        {"reset",
         [](Scene& scene) {
             scene.Find<UICanvas>(objects::kUICanvas)
                 ->InitiateRoundRestart(ResetType::QuickRestart);
         }},
    };
    for (const auto& [cut, act] : cuts) {
        SCOPED_TRACE(cut);
        Relaunch();
        SetRecords(/*own=*/0, /*office=*/10);
        Play("wait 3; tap StartButton; until CONTROL_STARTED");
        RunToNextLine();
        Play("wait 1");
        ASSERT_EQ(TimeScale(), 0.1f);

        act(GetScene());
        Play("wait 0.05");
        EXPECT_EQ(TimeScale(), 1);
        Play("wait 10");
        EXPECT_EQ(TimeScale(), 1);
    }
}

TEST_F(RecordLines, ADeathInMidCelebrationEndsTheSlowMotionAndLeavesTheNextRunItsOwnView) {
    SetRecords(/*own=*/0, /*office=*/10);
    Play("wait 3; tap StartButton; until CONTROL_STARTED");
    const Object& camera = *GetScene().Find("RunCamera");
    const auto view = [&] {
        return std::tuple(camera.LocalPosition(), camera.Get<Camera>()->size,
                          GetScene().Find("CameraHolder")->Rotation());
    };
    const auto before = view();
    RunToNextLine();
    Play("wait 1.5");
    ASSERT_NE(view(), before);

    StrikeDown();
    Play("wait 0.05");
    EXPECT_EQ(TimeScale(), 1);
    Play(
        "wait 12; tap 360,640; until AUDIO_TALLY_END; wait 1; tap RestartButton; until "
        "CONTROL_STARTED");
    EXPECT_EQ(view(), before);
}

TEST_F(RecordLines, AContinuedRunMeetsTheLineWhereItsScoreReachesTheRecord) {
    SetRecords(/*own=*/260, /*office=*/260);
    Prefs().SetInt("GEMS_current", 1000);
    Play("wait 3; tap StartButton; until CONTROL_STARTED");
    // As if the runner had come through the door of the fourth floor at about 200 m.
    GetScene().Find<Score>(objects::kScoreController)->SetContinueScore(200);
    Play("wait 0.05");
    Events::NEW_FLOOR_STARTED.FireEvent(4);
    StrikeDown();
    Play("wait 1; tap 360,640; wait 0.6; tap ContinueGemsButton; until CONTROL_STARTED");
    ASSERT_NEAR(Metres(), 200, 1);

    EXPECT_NEAR(RunToNextLine(), 260 - 0.3f, 0.3f);
}

}  // namespace
}  // namespace klomb
