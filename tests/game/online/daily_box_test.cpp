/*
 * Plays the lobby's daily offer through taps and then checks which screens are active, which
 * rewards were fired and what was stored. Two preferences decide whether there is an offer: the
 * box tutorial must have been seen and today's box not yet claimed. Whether the video is watched,
 * left early or declined, the way ends in the break room, but only a whole video gives a box and
 * marks the day as claimed.
 */
#include "engine/ui/hit_test.h"
#include "game/core/events.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The lobby's free box of the day.
class DailyBox : public PlayFixture {
protected:
    // The preferences are set after the relaunch but before its first frame, so the lobby opens
    // with them.
    void Launch(bool tutorialSeen, bool claimedToday) {
        Relaunch();
        Prefs().SetInt("TUT_MBHasBeenPrompted", tutorialSeen);
        Prefs().SetInt("DAY_dailyAdWatched", claimedToday);
        Play("wait 3");
    }
    bool Shown(std::string_view name) { return GetScene().Find(name)->IsActive(); }
    /// Where the lobby's boxes button is, whatever lies over it.
    void TapTheBoxesButton() {
        // Taps a point rather than a name, so that the banner, when it lies over the button,
        // receives the tap.
        const Vec2 point = FlipVertically(AccessTo(GetScene(), "BoxesButton").point);
        Play(fmt::format("tap {},{}; wait 0.5", point.x, point.y));
    }
    void OpenTheOffer() {
        Launch(true, false);
        TapTheBoxesButton();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Shown("DailyBoxOffer"));
        ASSERT_FALSE(Shown("BreakRoom"));
    }
};

TEST_F(DailyBox, IsOfferedOnceADayAfterTheBoxTutorial) {
    const struct {
        bool tutorialSeen, claimedToday, offered;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto& day : cases) {
        SCOPED_TRACE(testing::Message() << day.tutorialSeen << day.claimedToday);
        Launch(day.tutorialSeen, day.claimedToday);
        EXPECT_EQ(Shown("DailyBoxBanner"), day.offered);
        TapTheBoxesButton();
        EXPECT_EQ(Shown("DailyBoxOffer"), day.offered);
        EXPECT_EQ(Shown("BreakRoom"), !day.offered);
    }
}

TEST_F(DailyBox, AWholeVideoGivesOneBoxThenTheBreakRoom) {
    OpenTheOffer();
    // Closing after 5.3 s counts as watched to the end; the test below closes after 2 s, which
    // counts as skipped.
    Play("tap DailyBoxWatchButton; wait 5.3; tap CloseAdButton; wait 0.5");
    EXPECT_THAT(Fired("GIVE_REWARD"), ElementsAre("MysteryBox 1"));
    EXPECT_EQ(Prefs().GetInt("DAY_dailyAdWatched"), 1);
    EXPECT_FALSE(Shown("DailyBoxOffer"));
    EXPECT_FALSE(Shown("DailyBoxBanner"));
    EXPECT_TRUE(Shown("RewardScreen"));

    Events::REWARD_EXIT.FireEvent(true);
    Play("wait 1");
    EXPECT_TRUE(Shown("BreakRoom"));
    // The next visit to the lobby has no banner, and the button goes straight in.
    Relaunch();
    Play("wait 3");
    EXPECT_FALSE(Shown("DailyBoxBanner"));
}

TEST_F(DailyBox, AVideoLeftEarlyGivesNothingAndGoesOnToTheBreakRoom) {
    OpenTheOffer();
    Play("tap DailyBoxWatchButton; wait 2; tap CloseAdButton; wait 0.5");
    EXPECT_THAT(Fired("GIVE_REWARD"), IsEmpty());
    EXPECT_EQ(Prefs().GetInt("DAY_dailyAdWatched"), 0);
    EXPECT_EQ(Prefs().GetInt("ADS_totalSkipped"), 1);
    EXPECT_FALSE(Shown("DailyBoxOffer"));
    EXPECT_TRUE(Shown("BreakRoom"));
}

TEST_F(DailyBox, AnotherPlacementsRewardLeavesTheOfferAlone) {
    OpenTheOffer();
    // A completed video, but for another placement: the offer must check the source as well as the
    // success.
    Events::AD_END.FireEvent(true, AdSource::PostgameGemsBonus);
    EXPECT_TRUE(Shown("DailyBoxOffer"));
    EXPECT_EQ(Prefs().GetInt("DAY_dailyAdWatched"), 0);
    Play("tap DailyBoxNoButton; wait 0.5");
    EXPECT_FALSE(Shown("DailyBoxOffer"));
    EXPECT_TRUE(Shown("BreakRoom"));
}

}  // namespace
}  // namespace klomb
