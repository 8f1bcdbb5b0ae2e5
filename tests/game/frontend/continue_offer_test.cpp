/*
 * Plays the game up to a death on the fourth floor and checks each way out of the offer to
 * continue. OpenTheOffer brings every row to the same point; the test then taps a button or fires
 * the end of a video and reads the gems, the continues and the events fired. Relaunching for each
 * row keeps one offer's outcome from reaching the next.
 */
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::SizeIs;

/// A death on the fourth floor, and the offer to go on from its door.
class ContinueOffer : public PlayFixture {
protected:
    void OpenTheOffer(int gems, SpecialEffect hat = SpecialEffect::None) {
        Relaunch();
        // Set after the relaunch and before play begins, so the round starts with this wallet.
        Prefs().SetInt("GEMS_current", gems);
        Play("wait 3; tap StartButton; until CONTROL_STARTED");
        Events::APPLY_HAT_EFFECT.FireEvent(hat);
        // The floor sets the price: 4 times 100 gives the 400 that the table expects.
        Events::NEW_FLOOR_STARTED.FireEvent(4);
        Events::PLAYER_KILLED.FireEvent();
        Play("wait 1; tap 360,100; wait 0.6");
        ASSERT_TRUE(Shown("ContinueOffer"));
        // The stored number is a running total, so the count is taken when the offer opens and
        // subtracted later.
        _continuesBefore = Prefs().GetInt("STATS_totalContinues");
    }

    // The name must exist in the scene, as the result of the search is used without a check.
    bool Shown(std::string_view name) { return GetScene().Find(name)->IsActive(); }
    /// Since the offer opened.
    int Continues() { return Prefs().GetInt("STATS_totalContinues") - _continuesBefore; }

private:
    int _continuesBefore = 0;
};

TEST_F(ContinueOffer, CostsAHundredGemsAFloorOrNothingWithTheHatThatFreesIt) {
    struct Case {
        const char* wallet;
        int gems;
        SpecialEffect hat;
        const char* price;
        bool payable;
        int gemsLeft;
    };
    const Case cases[] = {
        {"short", 350, SpecialEffect::None, "400", false, 350},
        {"enough", 400, SpecialEffect::None, "400", true, 0},
        {"free", 0, SpecialEffect::FreeContinue, "FREE", true, 0},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.wallet);
        OpenTheOffer(offer.gems, offer.hat);
        EXPECT_THAT(Texts(), testing::Contains(offer.price));
        EXPECT_EQ(Shown("Unaffordable"), !offer.payable);
        // Only the hat takes the video away, and the gem from the price.
        const bool paysInGems = offer.hat != SpecialEffect::FreeContinue;
        EXPECT_EQ(Shown("ContinueAdButton"), paysInGems);
        EXPECT_EQ(GetScene().Find("ContinuePrice")->Find("Icon")->IsActive(), paysInGems);

        // Tapped in every row. With 350 gems against a price of 400 the tap must change nothing:
        // the gems stay and no continue is counted.
        Play("tap ContinueGemsButton; wait 3");
        EXPECT_EQ(Prefs().GetInt("GEMS_current"), offer.gemsLeft);
        EXPECT_EQ(Continues(), offer.payable ? 1 : 0);
        // The flag serves as the vector's length, so a paid offer expects one "ContinueRound" and
        // an unpaid one expects no reset at all.
        EXPECT_EQ(Fired("ROUND_RESET"), std::vector<std::string>(offer.payable, "ContinueRound"));
    }
}

TEST_F(ContinueOffer, AVideoStopsTheClockAndOnlyItsOwnResultSettlesTheOffer) {
    struct Case {
        const char* result;
        bool rewarded;
        AdSource source;
        bool continues;
        bool ends;
    };
    const Case cases[] = {
        {"watched", true, AdSource::RoundContinue, true, false},
        {"skipped", false, AdSource::RoundContinue, false, true},
        {"another video's", true, AdSource::PostgameGemsBonus, false, false},
    };
    for (const Case& video : cases) {
        SCOPED_TRACE(video.result);
        // An empty wallet leaves the video as the one way to continue.
        OpenTheOffer(0);
        // The eight seconds are there for the offer's clock to run out, were it still running
        // behind the video.
        Play("tap ContinueAdButton; wait 8");
        EXPECT_THAT(Fired("AD_BEGIN"), SizeIs(1));
        EXPECT_TRUE(Shown("ContinueOffer")) << "the clock ran on";

        // The result is fired by hand. In the third row the reward is real but belongs to another
        // offer, so this one neither continues nor ends and must still be open.
        Events::AD_END.FireEvent(video.rewarded, video.source);
        Play("wait 3");
        EXPECT_EQ(Continues(), video.continues ? 1 : 0);
        EXPECT_THAT(Fired("POSTSCORE_BEGIN"), SizeIs(video.ends ? 1 : 0));
        EXPECT_EQ(Shown("ContinueOffer"), !video.continues && !video.ends);
    }
}

}  // namespace
}  // namespace klomb
