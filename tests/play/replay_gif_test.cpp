/*
 * Follows a replay from recording to sharing by tapping through the game's own screens. The first
 * test takes the recorder's State from Recording through PreProcessing, Paused and Uploading, and
 * back to Recording in the next round, checking the files on disk along the way. The second skips
 * the recorder and calls NativeShare with a small file, first to read the card it shows and then
 * to see a ShareSheet take its place.
 */
#include <chrono>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/online/gif_controller.h"
#include "game/online/native_share.h"
#include "platform/device.h"
#include "platform/share_sheet.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

/// The recorder in the whole game, through its own screens.
class ReplayGif : public PlayFixture {
protected:
    // Keeps traps from ending the run, so that it lasts until the test calls StrikeDown.
    ReplayGif() { PassThroughEverything(); }

    GIFController& Recorder() { return *GIFController::Instance(); }
    std::filesystem::path Gifs() { return GetScene().Service<Device>().dataFolder / "Gifs"; }
};

TEST_F(ReplayGif, TheTallyOffersTheShareOnceTheFileIsWrittenAndASharedOneOutlivesTheRound) {
    Play("wait 3; tap StartButton; until CONTROL_STARTED; wait 3");
    EXPECT_EQ(Recorder().State, RecorderState::Recording);
    StrikeDown();
    Play("wait 1; tap 360,640; until POSTSCORE_BEGIN");
    EXPECT_EQ(Recorder().State, RecorderState::PreProcessing);
    // While the file is still being made the button cannot be tapped, and the script throws.
    EXPECT_THROW(Play("tap ShareButton"), std::runtime_error);

    // The worker's time is the clock's, not the game's.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Play advances the game between looks at the state, while the deadline counts real time; a
    // worker that never finishes fails the test after 60 s instead of hanging it.
    while (Recorder().State != RecorderState::Paused) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        Play("wait 0.1");
    }
    EXPECT_THAT(Recorder().m_TextureLooperList, SizeIs(18));
    // Copied now, because the path is needed again after the restart, when the recorder is already
    // on its next recording.
    const std::filesystem::path recorded = Recorder().m_FilePath;
    EXPECT_EQ(recorded.parent_path(), Gifs());

    // With no GIF host the replay is kept in the data folder, and the card says so.
    Play("tap ShareButton; until GIF_SHARED 5; wait 0.5");
    EXPECT_EQ(Recorder().State, RecorderState::Uploading);
    EXPECT_TRUE(Recorder().hasUploaded);
    EXPECT_THAT(Texts(), Contains("Replay saved"));
    const std::filesystem::path kept = Gifs() / "Saved";
    ASSERT_TRUE(is_directory(kept));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept), {}), 1);

    Play("tap ShareCloseButton; wait 0.5; tap RestartButton; until ROUND_STARTED");
    EXPECT_TRUE(exists(recorded));
    // Still one file: restarting neither removes the kept replay nor saves another.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept), {}), 1);
    EXPECT_EQ(Recorder().State, RecorderState::Recording);
    EXPECT_EQ(Recorder().m_ShareButtonImage->fill, 0);
}

TEST_F(ReplayGif, WithNoShareSheetTheCardSaysWhereTheReplayIsAndHandsItOn) {
    struct Case {
        const char* title;
        std::string url;
        std::string opened;  ///< the start of what Open hands to the desktop
    };
    const std::filesystem::path file = GetScene().Service<Device>().dataFolder / "replay.gif";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is shared.
    std::ofstream(file) << "GIF89a";
    const Case cases[] = {
        {"Replay saved", "", "open file://"},
        {"Replay uploaded", "https://gifs.example/klomb-1", "open https://gifs.example/klomb-1"},
    };
    Play("wait 3");
    NativeShare& share = *GetScene().Find<NativeShare>("_CLOUD CONTROLLER");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Emptied for each case, so that the copy and open lines found below come from this share
        // alone.
        output.str("");
        share.Share("Look what the office did", file.string(), c.url, "Come and work here");
        Play("wait 0.5");
        EXPECT_THAT(Texts(), Contains(c.title));
        // Without a URL the card shows the file's path, broken before its name, and Copy and Open
        // use the file; with one, all three use the URL.
        EXPECT_THAT(Texts(), Contains(HasSubstr(c.url.empty() ? "/\nreplay.gif" : c.url)));
        Play("tap ShareCopyButton; tap ShareOpenButton; tap ShareCloseButton; wait 0.5");
        EXPECT_THAT(output.str(), HasSubstr("copy Look what the office did " +
                                            (c.url.empty() ? file.string() : c.url)));
        EXPECT_THAT(output.str(), HasSubstr(c.opened));
        EXPECT_THAT(Texts(), Not(Contains(c.title)));
    }

    // A machine with a share sheet of its own hands the replay to it instead.
    struct Sheet final : ShareSheet {
        std::vector<ShareRequest> requests;
        bool Share(const ShareRequest& request) override {
            requests.push_back(request);
            return true;
        }
    } sheet;
    GetScene().Provide<ShareSheet>(sheet);
    // The same call with no URL brought up "Replay saved" above, so its absence below shows that
    // the sheet took over from the card.
    share.Share("Look what the office did", file.string(), "", "Come and work here");
    Play("wait 0.5");
    ASSERT_THAT(sheet.requests, SizeIs(1));
    EXPECT_EQ(sheet.requests[0].subject, "Come and work here");
    EXPECT_THAT(Texts(), Not(Contains("Replay saved")));
}

}  // namespace
}  // namespace klomb
