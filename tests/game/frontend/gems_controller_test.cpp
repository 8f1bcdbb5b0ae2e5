/*
 * Fires GEMS_COLLECTED with different amounts and sources and compares the number on the panel
 * with what is stored and which sounds were asked for. A reward rolls up over several frames
 * between a begin and an end of the tally, while spendings and pickups show without one.
 */
#include "game/frontend/rewards/gems_controller.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Wallet : public PlayFixture {
protected:
    void SetUp() override { Play("until LOAD_COMPLETE_START_GAME; wait 0.1"); }

    GemsController& Gems() { return *GetScene().Find<GemsController>(objects::kGemsPanel); }
    std::string Shown() { return Gems().gemsAmountText->text; }
};

TEST_F(Wallet, RollsARewardToTheTallyAndEndsItThoughAPickupComesMeanwhile) {
    Events::GEMS_COLLECTED.FireEvent(500, gem_source::kMission);
    driver.Step();
    // Two steps of 11: one on the event itself and one in the frame just run.
    EXPECT_EQ(Shown(), "22");  // 11 a frame, the first at once
    Events::GEMS_COLLECTED.FireEvent(1, gem_source::kPickup);
    Play("wait 1");

    EXPECT_EQ(Shown(), "501");
    EXPECT_THAT(Fired("AUDIO_TALLY_BEGIN"), ElementsAre("gemsTally"));
    EXPECT_THAT(Fired("AUDIO_TALLY_END"), ElementsAre("gemsTally"));
    EXPECT_THAT(Fired("AUDIO_PLAY_SOUNDEFFECT"), Contains("gemsTallyFinish"));
    // The pickup counts for the round, the mission's 500 do not, though both are in the 501 shown.
    EXPECT_EQ(Gems().GetCurrentRoundGems(), 1);
}

TEST_F(Wallet, ShowsASpendingAtOnceAndAPickupInSilence) {
    Prefs().SetInt("GEMS_current", 1200);
    Relaunch();
    // Called again by hand, as the relaunch starts a new game that has to load before the panel
    // can be used.
    SetUp();
    Events::GEMS_COLLECTED.FireEvent(-1000, gem_source::kSpending);
    // No frame has run since the event, so 1200 - 1000 must already stand on the panel.
    EXPECT_EQ(Shown(), "200");
    Events::GEMS_COLLECTED.FireEvent(1, gem_source::kPickup);
    Play("wait 0.1");

    EXPECT_EQ(Shown(), "201");
    EXPECT_EQ(Gems().GetCurrentGems(), 201);
    EXPECT_THAT(Fired("AUDIO_TALLY_BEGIN"), IsEmpty());
    // Neither the 1200 set beforehand nor the spending enters the cumulative total; the pickup
    // alone does.
    EXPECT_EQ(Store().GetGemsTotalCumulative(), 1);
}

}  // namespace
}  // namespace klomb
