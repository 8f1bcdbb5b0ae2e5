#include "game/online/gif_controller.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/graphics/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/events.h"
#include "game/game.h"
#include "platform/device.h"
#include "platform/temp_folder.h"
#include "support/gif_decoder.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Draws nothing, but reads back each picture in a colour that tells which drawing it was (red four
/// times its number, which counts to 59), with a green bottom row; or noise, which is slow to
/// write.
class TaggedPictures final : public GraphicsDevice {
public:
    bool noise = false;
    std::vector<int> drawn;  ///< the numbers, in drawing order

    static int Tag(const DecodedGif::Frame& frame) { return (frame.pixels.front()[0] + 2) / 4; }

    void DrawView(const Camera&, const RenderTexture& target) override {
        drawn.push_back(static_cast<int>(drawn.size() + 1) % 60);
        _numbers[&target] = drawn.back();
    }
    void Execute(const ImageCommand&) override {}
    Pixels ReadBack(const RenderTexture& texture) override {
        Pixels pixels = Pixels::Blank(texture.Size().x, texture.Size().y);
        const auto number = static_cast<std::uint8_t>(_numbers[&texture] * 4);
        for (size_t i = 0; i < pixels.data.size(); ++i) {
            _state = _state * 6364136223846793005u + 1442695040888963407u;
            const auto random = static_cast<std::uint8_t>(_state >> 56);
            const bool bottom = i < static_cast<size_t>(pixels.width);  // rows go up
            pixels.data[i] = noise    ? Pixel{random, std::uint8_t(random * 3), std::uint8_t(i)}
                             : bottom ? Pixel{0, 255, 0}
                                      : Pixel{number, 0, 0};
        }
        return pixels;
    }

private:
    std::map<const RenderTexture*, int> _numbers;
    uint64_t _state = 1;
};

/// The recorder with a camera, a preview, a loading panel and a share button, and nothing else of
/// the game: the test plays the round's events itself.
class GifControllerTest : public testing::Test {
protected:
    GifControllerTest() {
        RegisterGame(stage.content.Types());
        stage.scene.Service<Graphics>().device = &pictures;
        device.dataFolder = folder.Path();
        device.SetDate({2026, 3, 10});
        stage.scene.Provide(device);
        Launch();
    }
    ~GifControllerTest() override { stage.scene.Clear(); }

    void Launch() {
        stage.scene.Clear();
        stage.Spawn(R"({"children": [
            {"name": "Cam", "components": {"Camera": {"enabled": false}, "GIFCamera": {}}},
            {"name": "Preview", "active": false, "components": {"Image": {}}},
            {"name": "Developing"},
            {"name": "Share", "components": {"Button": {}, "Image": {"fill": 0}, "Animator": {"machine": {"states": {
                "Developing": {}, "Uploading": {}, "UploadComplete": {}, "Sharing Upload Ready": {}}}}}},
            {"name": "_GIF CONTROLLER", "components": {"GIFController": {
                "gifCam": "#Cam", "m_DisplayGIFImage": "#Preview", "m_LoadingPanel": "#Developing",
                "m_ShareButton": "#Share", "m_ShareButtonImage": "#Share", "m_UploadAnim": "#Share"}}}]})");
        Run(1);
        recorder = GIFController::Instance();
    }

    /// Frames of 1/60 s, on the device's clock too.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            device.PassTime(Stage::kFrame);
            stage.RunFrames(1);
        }
    }
    void RunSeconds(float seconds) { Run(std::lround(seconds / Stage::kFrame)); }

    /// A run of that many seconds that ends in a death and, a second later, the tally.
    void PlayRound(float seconds) {
        Events::ROUND_STARTED.FireEvent();
        RunSeconds(seconds);
        Events::PLAYER_KILLED.FireEvent();
        RunSeconds(1);
        Events::ROUND_ENDED.FireEvent();
    }
    void AwaitState(RecorderState state) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (recorder->State != state) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            Run(1);
            // As long as a display frame: the worker keeps up with the frames handed to it.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<std::filesystem::path> Gifs() const {
        std::vector<std::filesystem::path> files;
        if (!exists(folder.Path() / "Gifs")) return files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Gifs")) {
            files.push_back(entry.path().filename());
        }
        return files;
    }
    float Fill() const { return recorder->m_ShareButtonImage->fill; }

    TempFolder folder;
    Device device;
    TaggedPictures pictures;
    Stage stage;
    Ref<GIFController> recorder;
    std::vector<std::string> log;  ///< every line, the recorder's notes among them
    LogCapture capture{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
    std::vector<std::string> fired;
    EventObserver observer{
        [this](std::string_view name, const std::string&) { fired.emplace_back(name); }};
};

TEST(GifFileName, CountsTenThousandthsOfASecond) {
    EXPECT_EQ(GIFController::FileName({{2026, 12, 17}, 16, 5, 9, 123456}),
              "GIF-202612171605091234.gif");
}

TEST_F(GifControllerTest, KeepsTheLastFramesAndWritesThemAtOnceWhenTheTallyComesEarly) {
    recorder->Initialize(16, 16, 25, 0.033f);
    Events::ROUND_STARTED.FireEvent();
    RunSeconds(2);
    // A frame for every thirtieth of a second of turns, and a turn every 0.033 s.
    EXPECT_EQ(recorder->m_QueuedFrames.size(), 30u);
    RunSeconds(6);
    EXPECT_EQ(recorder->m_QueuedFrames.size(), 90u);
    Events::PLAYER_KILLED.FireEvent();
    RunSeconds(1);
    Events::ROUND_ENDED.FireEvent();
    EXPECT_EQ(recorder->State, RecorderState::PreProcessing);
    EXPECT_FALSE(recorder->m_ShareButton->interactable);

    AwaitState(RecorderState::Paused);
    // The stop that the death had set for 2.5 s later no longer comes.
    RunSeconds(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(recorder->IsGIFCreated());
    // Named for the moment of the save, nine seconds after noon.
    EXPECT_EQ(recorder->m_FilePath.parent_path(), folder.Path() / "Gifs");
    EXPECT_THAT(recorder->m_FilePath.filename().string(),
                testing::StartsWith("GIF-20260310120009"));
    const DecodedGif gif = DecodedGif::Read(recorder->m_FilePath);
    EXPECT_EQ(gif.width, 16);
    EXPECT_EQ(gif.frames.size(), 90u);
    EXPECT_EQ(gif.frames.back().delay, 5);
    EXPECT_EQ(gif.loops, 0);
    // The latest 90 pictures, oldest first and the right way up.
    std::vector<int> tags;
    for (const DecodedGif::Frame& frame : gif.frames) tags.push_back(TaggedPictures::Tag(frame));
    EXPECT_THAT(tags, ElementsAreArray(pictures.drawn.end() - 90, pictures.drawn.end()));
    const DecodedGif::Rgb bottom = gif.frames[0].pixels.back();
    EXPECT_GT(bottom[1], bottom[0] + 60);
    EXPECT_EQ(recorder->m_TextureLooperList.size(), 18u);  // frames 0, 5 ... 85
    EXPECT_TRUE(recorder->m_DisplayGIFImage->Owner().IsActive());
    EXPECT_FALSE(recorder->m_LoadingPanel->IsActive());
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(recorder->m_ShareButton->interactable);

    Events::ROUND_RESET.FireEvent(ResetType::QuickRestart);
    EXPECT_THAT(Gifs(), IsEmpty());
    EXPECT_EQ(recorder->State, RecorderState::Ready);
    EXPECT_TRUE(recorder->m_LoadingPanel->IsActive());
    EXPECT_EQ(Fill(), 0);
    EXPECT_THAT(recorder->m_QueuedFrames, IsEmpty());
}

TEST_F(GifControllerTest, ThePreviewOpensOnTheLastPictureBeforeTheDeath) {
    struct Case {
        const char* name;
        bool tallyEarly;  ///< a second after the death, else the stop 2.5 s after it
        int opening;      ///< of the 18 preview pictures, each the first of five frames
    };
    // At 60 frames a second the camera keeps 15 pictures a second: of the 90 saved, the last 15
    // or 37 came after the death.
    const Case cases[] = {{"tally", true, 14}, {"stop", false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        recorder->Initialize(16, 16, 25, 0.033f);
        Events::ROUND_STARTED.FireEvent();
        RunSeconds(8);
        Events::PLAYER_KILLED.FireEvent();
        RunSeconds(1);
        if (c.tallyEarly) Events::ROUND_ENDED.FireEvent();
        std::shared_ptr<RenderTexture> opening;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (recorder->State != RecorderState::Paused) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            Run(1);
            if (!opening && !recorder->m_LoadingPanel->IsActive()) {
                opening = recorder->m_DisplayGIFImage->texture;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(recorder->m_TextureLooperList.size(), 18u);
        EXPECT_EQ(opening, recorder->m_TextureLooperList[c.opening]);
    }
}

TEST_F(GifControllerTest, ARoundWithNoFrameHasNothingToSave) {
    recorder->Initialize(16, 16, 25, 0.033f);
    Events::PLAYER_KILLED.FireEvent();
    RunSeconds(3);
    EXPECT_THAT(log, ElementsAre("Nothing to save. Maybe you forgot to start the recorder ?"));
    EXPECT_EQ(Fill(), 0);
    EXPECT_THAT(Gifs(), IsEmpty());
}

TEST_F(GifControllerTest, AResetWhileTheFileIsWrittenCancelsItAndTheNextRoundIsItsOwn) {
    // Noise, learned from every pixel: each frame takes the worker a while.
    pictures.noise = true;
    recorder->Initialize(200, 200, 1, 0.033f);
    PlayRound(4);
    while (recorder->m_WorkerThreadProgress == 0) Run(1);
    const std::filesystem::path first = recorder->m_FilePath;
    Events::ROUND_RESET.FireEvent(ResetType::QuickRestart);
    EXPECT_EQ(Fill(), 0);

    // A short round, whose worker starts while the first one may still finish its frame and
    // report it: 18 frames, so only 1/18, 2/18 ... may show.
    PlayRound(0.2f);
    const std::filesystem::path second = recorder->m_FilePath;
    while (!recorder->IsGIFCreated()) {
        const float eighteenths = recorder->m_WorkerThreadProgress * 18;
        ASSERT_NEAR(eighteenths, std::round(eighteenths), 1e-3);
        ASSERT_EQ(Fill(), recorder->m_WorkerThreadProgress);
        Run(1);
    }
    AwaitState(RecorderState::Paused);
    EXPECT_EQ(DecodedGif::Read(second).frames.size(), 18u);
    // The first file goes once its worker has stopped.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (exists(first)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        Run(1);
    }
    EXPECT_THAT(Gifs(), ElementsAre(second.filename()));
}

TEST_F(GifControllerTest, ASharedFileOutlivesTheRoundAndALateAnswerIsIgnored) {
    recorder->Initialize(16, 16, 25, 0.033f);
    PlayRound(2);
    recorder->ShareGIF("native");
    EXPECT_THAT(log, Contains(testing::HasSubstr("pre-processing")));
    AwaitState(RecorderState::Paused);

    recorder->ShareGIF("native");
    EXPECT_EQ(recorder->State, RecorderState::Uploading);
    recorder->UploadFinished();
    EXPECT_TRUE(recorder->hasUploaded);
    EXPECT_THAT(fired, Contains("GIF_SHARED"));
    recorder->ShareGIF("native");  // only plays "UploadComplete"
    EXPECT_EQ(recorder->State, RecorderState::Uploading);
    const std::filesystem::path shared = recorder->m_FilePath;

    Events::ROUND_RESET.FireEvent(ResetType::QuickRestart);
    EXPECT_TRUE(exists(shared));
    fired.clear();
    log.clear();
    recorder->UploadFinished();
    EXPECT_FALSE(recorder->hasUploaded);
    EXPECT_THAT(fired, IsEmpty());
    recorder->ShareGIF("native");
    EXPECT_THAT(log, ElementsAre("An upload ended after its round", "Not Finished Making GIF"));
}

TEST_F(GifControllerTest, QuittingWaitsForTheWorkerAndLeavesOnlyASharedFile) {
    struct Case {
        const char* name;
        int size;
        bool waits;   ///< until the file is written
        bool shares;  ///< and then shares it
    };
    const Case cases[] = {
        {"while it is written", 320, false, false},
        {"written, not shared", 16, true, false},
        {"shared", 16, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        recorder->Initialize(c.size, c.size, 1, 0.033f);
        PlayRound(3);
        if (c.waits) {
            AwaitState(RecorderState::Paused);
        } else {
            while (recorder->m_WorkerThreadProgress == 0) Run(1);
        }
        if (c.shares) recorder->ShareGIF("native");
        const std::filesystem::path file = recorder->m_FilePath;
        stage.scene.Clear();
        EXPECT_EQ(exists(file), c.shares);
    }
}

}  // namespace
}  // namespace klomb
