/*
 * Checks when the mystery box tutorial appears: not without a box, once when there is one, and not
 * again even after a relaunch.
 */
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

class Tutorials : public PlayFixture {
protected:
    bool BoxTutorialShown() { return GetScene().Find("BoxTutorial")->IsActive(); }
    void BackInTheLobby() {
        // Fires the return event directly, so the tutorial's condition is tested without playing a
        // round first.
        Events::MAIN_MENU_RETURN.FireEvent();
        Play("wait 0.2");
    }
};

TEST_F(Tutorials, TheBoxTutorialWaitsForABoxAndShowsOnceAnInstallation) {
    Play("until LOAD_COMPLETE_START_GAME; wait 3");
    BackInTheLobby();
    EXPECT_FALSE(BoxTutorialShown());  // nothing to open yet

    // The stored count is the one thing changed between the two returns.
    Store().SaveMysteryBoxesCollected(1);
    BackInTheLobby();
    ASSERT_TRUE(BoxTutorialShown());
    EXPECT_THAT(Fired("AUDIO_PLAY_SOUNDEFFECT"), testing::Contains("menuTutorial"));
    Play("tap BoxTutorialButton; wait 0.2");
    EXPECT_FALSE(BoxTutorialShown());

    BackInTheLobby();
    Relaunch();
    Play("until LOAD_COMPLETE_START_GAME; wait 3");
    BackInTheLobby();
    EXPECT_FALSE(BoxTutorialShown());
}

}  // namespace
}  // namespace klomb
