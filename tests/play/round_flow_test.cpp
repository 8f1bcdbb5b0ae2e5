/*
 * Plays whole rounds of the real game by taps and keys and checks what comes of them: the order of
 * events, the score, the ranks and the offer to continue. Each test drives the game with Play,
 * ends a run with StrikeDown, then reads the event log, the texts shown or the store. Relaunch
 * begins a new event log but keeps what is stored, and the tests that launch more than once rely
 * on both.
 */
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/round/rank_controller.h"
#include "game/frontend/round/score.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The runner passes through every trap and pickup, and dies when told to, so that these tests
/// hold whatever the sections are.
class RoundFlow : public PlayFixture {
protected:
    RoundFlow() { PassThroughEverything(); }

    void ClockIn() { Play("wait 3; tap StartButton; until CONTROL_STARTED"); }

    /// Dies, and taps on to the tally or the continue offer.
    void DieAndTap() {
        StrikeDown();
        // A tap half a second after the death is ignored, so this waits a full one.
        Play("wait 1; tap 360,640; wait 0.6");
    }

    void RunToFloorTwo() {
        ClockIn();
        // The first floor announces itself at the start too, so the wait lets that event go by
        // before the next is awaited.
        Play("wait 1; until NEW_FLOOR_STARTED");
    }

    float Metres() {
        return GetScene().Find<Score>(objects::kScoreController)->GetCurrentRawDistance();
    }
    float Speed() { return Characters(GetScene()).GetCurrentCharacterMotor()->ForwardSpeed(); }
    const CharacterInstance& Skin() { return Characters(GetScene()).GetCurrentSkin(); }

    /// The names of the events that mark a phase, in the order of their firing.
    std::vector<std::string> Phases() const {
        std::vector<std::string> names;
        for (const Driver::Event& event : driver.Events()) {
            // No start here begins another, so a firing is listed at most once. A new event under
            // one of them changes the exact order expected below.
            for (const char* start : {"LOAD_", "ROUND_", "CONTROL_", "PLAYER_KILLED", "SAVE_HIGH",
                                      "POSTSCORE", "MAIN_MENU"}) {
                if (event.name.starts_with(start)) names.push_back(event.name);
            }
        }
        return names;
    }
};

TEST_F(RoundFlow, GoesFromBootThroughARestartAndHomeByKeysAlone) {
    // Confirm starts the round, jumps, moves on from a death and restarts after the tally.
    Play(
        "key Confirm; wait 1.2; key Confirm; until CONTROL_STARTED; wait 1; key Confirm; until "
        "JUMP 1");
    StrikeDown();
    Play(
        "wait 1; key Confirm; until AUDIO_TALLY_END; wait 0.5; key Confirm; until CONTROL_STARTED");
    StrikeDown();
    Play("wait 1; key Confirm; until AUDIO_TALLY_END; wait 0.5; back; until MAIN_MENU_RETURN");
    // The first incident is a mission done, whose tutorial takes the first key at home.
    Play("key Confirm; wait 0.5; back; wait 1; key Confirm; wait 1");

    EXPECT_THAT(
        Phases(),
        ElementsAre("LOAD_0_PREFS", "LOAD_1_CLOUD", "LOAD_1_SCRIPTS", "LOAD_COMPLETE_START_GAME",
                    "ROUND_INITIALIZED", "ROUND_STARTED", "CONTROL_STARTED", "PLAYER_KILLED",
                    "SAVE_HIGH_SCORE", "ROUND_ENDED", "POSTSCORE_BEGIN", "ROUND_RESET",
                    "ROUND_INITIALIZED", "ROUND_STARTED", "CONTROL_STARTED", "PLAYER_KILLED",
                    "SAVE_HIGH_SCORE", "ROUND_ENDED", "POSTSCORE_BEGIN", "ROUND_RESET",
                    "MAIN_MENU_RETURN", "ROUND_INITIALIZED"));
}

TEST_F(RoundFlow, ComesHomeToTheLobbyThatItLeft) {
    Play("wait 3");
    const auto view = [this] { return GetScene().Find("ViewCamera")->LocalPosition(); };
    const Vec3 atLaunch = view();
    ClockIn();
    StrikeDown();
    Play(
        "wait 1; tap 360,640; until AUDIO_TALLY_END; wait 0.5; tap HomeButton; until "
        "MAIN_MENU_RETURN; "
        "wait 0.5");
    EXPECT_NEAR(view().y, atLaunch.y, 0.1f);
    EXPECT_NEAR(view().z, atLaunch.z, 0.1f);
    EXPECT_NEAR(view().x, atLaunch.x, 0.8f);  // it sways
}

TEST_F(RoundFlow, IgnoresAHastyTapAndHoldsThePlayerUntilTheRollHasEnded) {
    ClockIn();
    Play("wait 10");
    StrikeDown();
    Play("wait 0.5; tap 360,640; wait 3");
    EXPECT_THAT(Fired("ROUND_ENDED"), IsEmpty());
    EXPECT_THAT(Texts(), Contains("Tap to file a report"));

    // This back comes while the tally is rolling. It must not take effect later either, so
    // ROUND_RESET, which a restart and the way home both fire, is still absent two seconds after
    // the end.
    Play("tap 360,640; wait 0.7; back");
    EXPECT_ANY_THROW(Play("tap RestartButton"));
    Play("until AUDIO_TALLY_END; wait 2");
    EXPECT_THAT(Fired("ROUND_RESET"), IsEmpty());

    Play("tap RestartButton; until CONTROL_STARTED; wait 1");
    EXPECT_THAT(Texts(), Not(Contains("Tap to file a report")));
    // About 2.5 m come in the first second, so metres carried over from the ten-second run would
    // show.
    EXPECT_NEAR(Metres(), 2.5f, 0.5f);
}

TEST_F(RoundFlow, KeepsTheBestScoreOverAWorseRoundAndARelaunch) {
    ClockIn();
    Play("wait 20");
    DieAndTap();
    Play("until AUDIO_TALLY_END; wait 1");
    const float best = Store().GetScoreSkinHigh(Skin());
    EXPECT_GT(best, 49);
    EXPECT_THAT(Texts(), Contains("New best!"));

    Play("tap RestartButton; until CONTROL_STARTED");
    StrikeDown();
    // A tally of nothing ends at once, so the tap is not followed by a wait that could swallow it.
    Play("wait 1; tap 360,640; until AUDIO_TALLY_END; wait 1");
    EXPECT_THAT(Texts(), Not(Contains("New best!")));

    Relaunch();
    ClockIn();
    DieAndTap();
    // This round ended near zero, so the number must come from the record kept through the
    // relaunch.
    EXPECT_THAT(Texts(), Contains(FormatFixed(best, 2)));
}

TEST_F(RoundFlow, GainsExactlyTheRanksThatTheTotalReaches) {
    // The watched pass goes first because skips are compared as a total: one stored earlier would
    // spoil its 0.
    for (const bool skips : {false, true}) {
        SCOPED_TRACE(skips ? "skipped" : "watched");
        Relaunch();
        ClockIn();
        Play("wait 10");
        StrikeDown();
        Play("wait 11");  // until the score has stopped

        // Six ranks within the round's reach, and the rest where only an overshoot gets to.
        const float before = Store().GetScoreSkinCumulative(Skin());
        const int total = static_cast<int>(before + Metres());
        auto& ranks = GetScene().Find<RankController>(objects::kScoreController)->skinRanks;
        // With a total of 28, rows 1 to 6 need 23 to 28 and row 7 needs 29. The run must bring
        // more than about five metres, or row 1 would lie within the old total and fewer ranks
        // would be gained.
        for (int row = 1; row < std::ssize(ranks); ++row)
            ranks[row].requiredPoints = total - 6 + row;
        const int stored = Store().GetRankUps();

        Play("tap 360,640; until AUDIO_TALLY_BEGIN");
        if (skips) Play("tap 360,300");
        Play("until AUDIO_TALLY_END; wait 1");

        EXPECT_THAT(Fired("RANK_UP"), SizeIs(6));
        EXPECT_EQ(Store().GetRankUps() - stored, 6);
        EXPECT_EQ(Store().GetUIScoreSkips(), skips ? 1 : 0);
        EXPECT_THAT(Texts(), Contains(ranks[6].rankName));
    }
}

TEST_F(RoundFlow, ContinuesOnceFromTheLastDoorAtItsSpeedAndScore) {
    // The continue costs 200 of these, which leaves the 250 checked below.
    Prefs().SetInt("GEMS_current", 450);
    RunToFloorTwo();
    const float atDoor = Metres();
    Play("wait 3");
    // Read three seconds past the door because the later reading comes three seconds after the
    // continue.
    const float speed = Speed();
    DieAndTap();
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("FLOOR 2 • [0-9]+[.][0-9]{2} M")));

    Play("tap ContinueGemsButton; until CONTROL_STARTED; wait 0.05");
    EXPECT_EQ(Fired("NEW_FLOOR_STARTED").back(), "2");
    EXPECT_NEAR(Metres(), atDoor, 0.75f);
    Play("wait 3");
    EXPECT_NEAR(Speed(), speed, 0.01f);
    EXPECT_EQ(Prefs().GetInt("GEMS_current"), 250);
    EXPECT_THAT(Fired("POSTSCORE_BEGIN"), IsEmpty());

    // 250 gems would still pay the same price, so it is the limit of one continue that withholds a
    // second offer.
    DieAndTap();
    EXPECT_THAT(Fired("POSTSCORE_BEGIN"), SizeIs(1));
    Play("until AUDIO_TALLY_END; tap RestartButton; until CONTROL_STARTED; wait 0.05");
    EXPECT_EQ(Fired("NEW_FLOOR_STARTED").back(), "1");
    EXPECT_NEAR(Metres(), 0, 0.75f);
}

TEST_F(RoundFlow, EndsTheRoundOnceHoweverTheOfferIsDeclined) {
    for (const char* decline : {"tap ContinueNoButton", "back", "wait 6"}) {
        SCOPED_TRACE(decline);
        Relaunch();
        RunToFloorTwo();
        DieAndTap();
        // Neither a forced end nor a purchase that cannot be paid may close the offer.
        Events::ROUND_ENDED_FORCED.FireEvent();
        Play("tap ContinueGemsButton");  // with an empty wallet
        EXPECT_THAT(Fired("ROUND_ENDED"), IsEmpty());

        Play(decline);
        EXPECT_THAT(Fired("POSTSCORE_BEGIN"), SizeIs(1));
        // An unanswered offer lapses within six seconds, so a countdown left running after the
        // button or back would end the round a second time in this wait.
        Play("wait 7");
        EXPECT_THAT(Fired("ROUND_ENDED"), SizeIs(1));
    }
}

}  // namespace
}  // namespace klomb
