/*
 * Drives the ad flow of the booted game through its events and controller, and checks which panels
 * show, which AD_END payloads go out and which saved counters move. A test sets an ad source,
 * fires AD_BEGIN, and then either hands the controller a result directly or lets the local network
 * play its commercial for a scripted time. The source must be set before the start, because the
 * payload names it next to whether the video was seen out. Table cases relaunch the game to start
 * clean, and compare the counters as differences.
 */
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/online/ad_controller.h"
#include "game/online/local_ad_network.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real game in the lobby, with the box tutorial behind it so that the daily box may show.
class Ads : public PlayFixture {
protected:
    Ads() {
        // Set before the first Play, so the game finds the tutorial done while it comes up.
        Prefs().SetInt("TUT_MBHasBeenPrompted", 1);
        Play("wait 3");
    }

    // Looks the controller up at each call, so that no test holds a reference across a Relaunch.
    AdController& Controller() { return *GetScene().Find<AdController>(objects::kAdController); }
    // The name must belong to an object of the scene, since the result is dereferenced unchecked.
    // A hidden panel is still found and gives false.
    bool Shown(std::string_view name) { return GetScene().Find(name)->IsActive(); }
    int Counted(std::string_view key) { return Prefs().GetInt(key); }
};

// Calls OnAdFinished directly, so that messages can be tried which a played commercial would not
// send. An unknown or empty message, or an interstitial's end, closes the loading panel but fires
// no AD_END and counts nothing.
TEST_F(Ads, EachCloseMessageEndsTheVideoOnceAndCountsIt) {
    const struct {
        AdFormat format;
        const char* message;
        std::vector<std::string> ends;  ///< AD_END's payloads
        // Expected increases of the three counters, not their totals.
        int watched, skipped, failed;
    } cases[] = {
        {AdFormat::RewardedVideo, "CLOSE_FINISHED", {"true MissionsRefresh"}, 1, 0, 0},
        {AdFormat::RewardedVideo, "CLOSE_ABORTED", {"false MissionsRefresh"}, 0, 1, 0},
        {AdFormat::RewardedVideo, "ERROR", {"false MissionsRefresh"}, 0, 0, 1},
        {AdFormat::RewardedVideo, "SOMETHING_ELSE", {}, 0, 0, 0},
        {AdFormat::RewardedVideo, "", {}, 0, 0, 0},
        {AdFormat::Interstitial, "CLOSE_FINISHED", {}, 0, 0, 0},
    };
    for (const auto& video : cases) {
        SCOPED_TRACE(video.message);
        // Fired is compared with the whole list of one case, so an earlier case's AD_END must not
        // be in it.
        Relaunch();
        Play("wait 3");
        Controller().SetAdSource(AdSource::MissionsRefresh);
        Events::AD_BEGIN.FireEvent();
        EXPECT_TRUE(Shown("AdLoading"));
        // Read after AD_BEGIN and before the result, so that the differences below come from
        // OnAdFinished alone.
        const int watched = Counted("ADS_totalWatched");
        const int skipped = Counted("ADS_totalSkipped");
        const int failed = Counted("ADS_totalFailed");
        // The status text is the same for each case; format and message alone decide the outcome.
        Controller().OnAdFinished(video.format, "status", video.message);
        EXPECT_FALSE(Shown("AdLoading"));
        EXPECT_EQ(Fired("AD_END"), video.ends);
        EXPECT_EQ(Counted("ADS_totalWatched") - watched, video.watched);
        EXPECT_EQ(Counted("ADS_totalSkipped") - skipped, video.skipped);
        EXPECT_EQ(Counted("ADS_totalFailed") - failed, video.failed);
    }
}

// Chances of 1 and 0 take the luck out of the draw: 3 gems are offered at 1 and not at 0, while 0
// gems are refused even at 1.
TEST_F(Ads, DoubledGemsAreOfferedByChanceAndOnlyForARoundWithGems) {
    const struct {
        int gems;
        float chance;
        bool offered;
    } cases[] = {{0, 1, false}, {3, 1, true}, {3, 0, false}};
    for (const auto& round : cases) {
        SCOPED_TRACE(testing::Message() << round.gems << " gems, chance " << round.chance);
        Relaunch();
        Play("wait 3");
        GameController::Instance()->postgameAdChance = round.chance;
        // A round without gems is one in which no pickup was reported, so nothing is fired for 0.
        if (round.gems) Events::GEMS_COLLECTED.FireEvent(round.gems, gem_source::kPickup);
        EXPECT_EQ(Controller().CheckDoubleGemsAd(), round.offered);
    }
}

/// Writes down what the network tells it, and shows each video it is offered, as the controller
/// does.
class Recorder final : public AdListener {
public:
    // Keeps a reference, so the network must outlive the recorder.
    explicit Recorder(AdNetwork& network) : _network(network) {}

    std::vector<std::string> heard;

    void OnAdAvailable(AdFormat format) override {
        heard.push_back(fmt::format("available {}", EnumName(format)));
        // Show comes after the line is written, so "available" stands before "started" even if the
        // start is reported from inside this call.
        _network.Show(format);
    }
    void OnAdUnavailable(AdFormat format) override {
        heard.push_back(fmt::format("unavailable {}", EnumName(format)));
    }
    void OnAdRequestError(const std::string& description) override {
        heard.push_back("error " + description);
    }
    void OnAdStarted(AdFormat format) override {
        heard.push_back(fmt::format("started {}", EnumName(format)));
    }
    void OnAdFinished(AdFormat format, const std::string& status,
                      const std::string& message) override {
        heard.push_back(fmt::format("finished {} {} {}", EnumName(format), status, message));
    }

private:
    AdNetwork& _network;
};

TEST_F(Ads, TheCommercialAnswersInLaterFramesAndInTheNetworksOrder) {
    LocalAdNetwork& network = *GetScene().Find<LocalAdNetwork>(objects::kAdController);
    Recorder recorder(network);
    // The recorder takes the controller's place as listener for the length of this test.
    network.SetListener(&recorder);
    network.Request(AdFormat::Interstitial);
    network.Request(AdFormat::RewardedVideo);
    // Neither request may answer from inside its own call.
    EXPECT_THAT(recorder.heard, IsEmpty());
    Play("wait 0.1");
    EXPECT_THAT(recorder.heard, ElementsAre("unavailable Interstitial", "available RewardedVideo",
                                            "started RewardedVideo"));
    Play("wait 5.1; tap CloseAdButton");
    EXPECT_EQ(recorder.heard.back(), "finished RewardedVideo completed CLOSE_FINISHED");
    // The recorder is a local, so the controller is put back before the network's pointer to it
    // would dangle.
    network.SetListener(&Controller());
}

// Leaving by the back key after one second counts as not seen out, hence "false". The first press
// is used up by the commercial, and it takes a second one to close the missions.
TEST_F(Ads, TheBackKeyClosesTheCommercialAndNotTheScreenBehindIt) {
    Play("tap MissionsButton; wait 1");
    Controller().SetAdSource(AdSource::MissionsRefresh);
    Events::AD_BEGIN.FireEvent();
    Play("wait 1; back; wait 0.5");
    EXPECT_THAT(Fired("AD_END"), ElementsAre("false MissionsRefresh"));
    EXPECT_FALSE(Shown("Commercial"));
    EXPECT_TRUE(Shown("Missions"));
    Play("back; wait 1");
    EXPECT_FALSE(Shown("Missions"));
}

// A failed request is not an end: the error panel replaces the loading panel, and the player
// dismisses it with its button.
TEST_F(Ads, NoVideoShowsTheErrorPanelAndEndsNothing) {
    Controller().SetAdSource(AdSource::PostgameGemsBonus);
    Events::AD_BEGIN.FireEvent();
    Controller().OnAdRequestError("the network is down");
    EXPECT_FALSE(Shown("AdLoading"));
    EXPECT_TRUE(Shown("AdError"));
    EXPECT_THAT(Fired("AD_END"), IsEmpty());
    Play("tap AdErrorButton");
    EXPECT_FALSE(Shown("AdError"));
    EXPECT_THAT(problems, ElementsAre(testing::HasSubstr("OnRequestError: the network is down")));
    // The problem was provoked on purpose, so it is not left in the list once checked.
    problems.clear();
}

// The close button can be tapped early, but the time decides what it is worth: 4.5 seconds still
// count as skipped, 5.2 as watched. The 0.1 seconds played before the checks come on top of these.
TEST_F(Ads, TheCommercialRewardsOnlyThoseWhoSeeItToTheEnd) {
    const struct {
        float seconds;  ///< watched before the close button
        const char* end;
        const char* counter;
    } cases[] = {
        {0.5f, "false RoundContinue", "ADS_totalSkipped"},
        {4.5f, "false RoundContinue", "ADS_totalSkipped"},
        {5.2f, "true RoundContinue", "ADS_totalWatched"},
    };
    for (const auto& viewer : cases) {
        SCOPED_TRACE(viewer.seconds);
        Relaunch();
        Play("wait 3");
        // Written straight to the field instead of through SetAdSource; the payload's second word
        // follows it.
        Controller()._currentAdSource = AdSource::RoundContinue;
        Events::AD_BEGIN.FireEvent();
        const int counted = Counted(viewer.counter);
        Play("wait 0.1");
        EXPECT_FALSE(Shown("AdLoading"));
        EXPECT_TRUE(Shown("Commercial"));
        // Nothing behind the commercial takes a tap.
        EXPECT_THROW(Play("tap BoxesButton"), std::exception);

        Play(fmt::format("wait {}; tap CloseAdButton", viewer.seconds));
        EXPECT_THAT(Fired("AD_END"), ElementsAre(viewer.end));
        EXPECT_EQ(Counted(viewer.counter) - counted, 1);
        EXPECT_FALSE(Shown("Commercial"));
    }
}

}  // namespace
}  // namespace klomb
