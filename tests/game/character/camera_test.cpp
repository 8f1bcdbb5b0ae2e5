#include "engine/graphics/camera.h"
#include "game/character/catalogue/character_loader.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;

class CameraPlay : public PlayFixture {
protected:
    /// The cameras that draw, of the run, menu and blend cameras.
    std::vector<std::string> Drawing() {
        std::vector<std::string> names;
        for (const char* name : {"RunCamera", "ViewCamera", "BlendCamera"}) {
            if (GetScene().Find(name)->Get<Camera>()->IsEnabled()) names.push_back(name);
        }
        return names;
    }
};

// The flat run view opens into perspective at a death, and a quick restart closes it at once.
TEST_F(CameraPlay, BlendsAtTheStartAndTheDeathButNotAtAQuickRestart) {
    Play("wait 3");
    EXPECT_THAT(Drawing(), ElementsAre("ViewCamera"));
    Play("tap StartButton; wait 1");
    EXPECT_THAT(Drawing(), ElementsAre("BlendCamera"));
    Play("until CONTROL_STARTED");
    EXPECT_THAT(Drawing(), ElementsAre("RunCamera"));

    StrikeDown();
    Play("wait 1");
    EXPECT_THAT(Drawing(), ElementsAre("BlendCamera"));
    Play(
        "tap 360,640; until AUDIO_TALLY_END; wait 0.5; tap RestartButton; until ROUND_INITIALIZED");
    Play("wait 0.1");
    EXPECT_THAT(Drawing(), ElementsAre("RunCamera"));
}

}  // namespace
}  // namespace klomb
