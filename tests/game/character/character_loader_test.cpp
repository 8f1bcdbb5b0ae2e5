/*
 * Plays the purchase of a character with gems, once with the wallet left alone and once with gems
 * spent between the button press and the confirmation. Each pass relaunches and refills the
 * wallet, then judges the outcome by the gems left and the rewards fired.
 */
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/gems_controller.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CharacterLoaderPlay : public PlayFixture {
protected:
    CharacterLoader& Loader() { return Characters(GetScene()); }
    int Wallet() { return GetScene().Find<GemsController>(objects::kGemsPanel)->GetCurrentGems(); }
};

// The wallet may shrink while the confirmation is up; the purchase then fails, and costs nothing.
TEST_F(CharacterLoaderPlay, BuysACharacterOnlyWithTheGemsStillThere) {
    for (const int spentMeanwhile : {0, 200}) {
        SCOPED_TRACE(spentMeanwhile);
        Relaunch();
        Prefs().SetInt("GEMS_current", 600);
        Play("wait 3");
        Loader().GetCurrentSkin().isUnlockedByDefault = false;  // still to be hired
        Loader().UnlockSkinGemsButtonPressed();
        // 600 less 200 leaves 400, below the 500 that the other pass pays, so the confirmed
        // purchase must be refused.
        if (spentMeanwhile) Events::GEMS_COLLECTED.FireEvent(-spentMeanwhile, -1);
        Loader().UnlockSkinGems();
        Play("wait 0.1");
        if (spentMeanwhile) {
            EXPECT_EQ(Wallet(), 400);
            EXPECT_THAT(Fired("GIVE_REWARD"), IsEmpty());
        } else {
            EXPECT_EQ(Wallet(), 100);
            EXPECT_THAT(Fired("GIVE_REWARD"), ElementsAre("Skin norm"));
        }
    }
}

}  // namespace
}  // namespace klomb
