/*
 * Runs the real game on a scripted HTTP client and share sheet, and checks what it sends, how it
 * takes the answers and what it shares. Requests collect in http.sent in the order they are made,
 * and a test answers one by its index through Answer, which also plays a moment so that the game
 * can react. At boot the record is asked for once the missions request has been answered, so those
 * two take indexes 0 and 1 unless a round's posts come between. The services struct is shared with
 * the game, which lets a test change hosts after construction.
 */
#include <filesystem>
#include <fstream>

#include "game/character/catalogue/character_loader.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/round/ui_canvas.h"
#include "game/online/cloud_controller.h"
#include "game/online/leader_board_controller.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/share_sheet.h"
#include "support/fake_http_client.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using Status = CloudController::Status;

constexpr std::string_view kEndpoint = "https://cloud.test/prod/klomb-ind";
constexpr std::string_view kKey = "k3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk";
// Reported when a request starts while another is running. RunAndDie strikes it from the problems,
// but it stays in the log, where the score test looks for it.
constexpr std::string_view kBusy = "Cannot Initialize Controller unless it's in a ready state.";
constexpr std::string_view kUploadUrl = "https://upload.gifs.test/v1/gifs";
constexpr char kGifBytes[] = "GIF89a\0\1\2 bytes";  // a nul among them
// The length is given because a view made from the bare pointer would end at the nul after
// "GIF89a". sizeof counts the literal's closing nul as well, 16 in all, so one is taken off to
// leave 15.
constexpr std::string_view kGif(kGifBytes, sizeof kGifBytes - 1);

/// A share sheet that keeps what it was handed.
class RecordingShareSheet final : public ShareSheet {
public:
    std::vector<ShareRequest> shared;
    bool Share(const ShareRequest& request) override {
        // Keeps a copy, since the caller's request need not outlive the call.
        shared.push_back(request);
        return true;
    }
};

/// Built before the game and gone after it, as the app's own services are.
struct FakeNetwork {
    FakeHttpClient http;
    Services services{.cloud = {std::string(kEndpoint), std::string(kKey)}};
    RecordingShareSheet sheet;
};

/// A mission that no round completes.
std::string MissionJson(int id, std::string_view title) {
    // Doubled braces are fmt's way to write a literal one. The title goes in unescaped, so it must
    // hold no quote or backslash.
    return fmt::format(R"({{"id": {}, "title": "{}", "category": "1", "visible": "true",
                          "triggers": {{"singleRoundScore": 90000}}, "checkPeriods": ["onDeath"]}})",
                       id, title);
}

/// The real game on a network of the test's own, with an endpoint configured and no GIF host.
class CloudGame : public FakeNetwork, public PlayFixture {
protected:
    // FakeNetwork is the first base, so its members are constructed before PlayFixture and
    // destroyed after it. With the bases swapped, the game would shut down with services that are
    // already gone.
    CloudGame() {
        GetScene().Provide<HttpClient>(http);
        // The game sees later changes to this struct: tests fill in gifHost afterwards, and
        // OfflineGame empties it.
        GetScene().Provide(services);
        GetScene().Provide<ShareSheet>(sheet);
        PassThroughEverything();
        Prefs().SetInt("TUT_MissionsHasBeenPrompted", 1);
    }

    CloudController& Controller() { return *Cloud(); }
    // Replies to the request at this index of http.sent, polls the client so that the reply gets
    // through, and plays 0.1 seconds so that a request which follows from it is sent before the
    // test looks. Cancelled requests keep their index.
    void Answer(size_t index, HttpResponse response) {
        http.Reply(index, std::move(response));
        http.Poll();
        Play("wait 0.1");
    }
    void Answer(size_t index, std::string body) { Answer(index, {.status = 200, .body = body}); }
    /// Boots, and answers the two questions with nothing much.
    void BootAnswered() {
        // The order of the answers matters, as request 1 does not exist until request 0 is
        // answered.
        Play("until LOAD_COMPLETE_START_GAME; wait 0.1");
        Answer(0, "{}");
        Answer(1, "{}");
        // A failed ASSERT leaves this helper but not the test that called it. When it holds, the
        // test's own first request has index 2.
        ASSERT_THAT(http.sent, SizeIs(2));
    }
    /// The titles of every mission loaded, by index.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        const MissionController& missions = *Missions(GetScene());
        // Collects the missions from six tabs and puts each at its own index, so the result is in
        // index order whatever the tab. With no missions loaded it is empty.
        for (int tab = 0; tab < 6; ++tab) {
            for (const int index : missions.GetMissionList(tab)) {
                // Grows the list but does not shrink it: index 3 and then index 1 leave four
                // slots. An index that no tab lists keeps an empty title.
                titles.resize(std::max<size_t>(titles.size(), index + 1));
                titles[index] = missions.GetMission(index).missionTitle;
            }
        }
        return titles;
    }
    /// A replay in the data folder, of these bytes.
    std::filesystem::path Replay(std::string_view name, std::string_view bytes) {
        const std::filesystem::path path = GetScene().Service<Device>().dataFolder / "Gifs" / name;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode and the view's own length keep nuls and line ends as they are. The stream is
        // a temporary, so the file is closed before the path is returned and an upload can read it
        // whole.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    void RunAndDie() {
        // Four seconds of running give the round a distance to score.
        Play("wait 3; tap StartButton; until CONTROL_STARTED; wait 4");
        StrikeDown();
        // Plays on to the end of the tally, by which time the round's score posts have been sent.
        Play("wait 1; tap 360,640; until AUDIO_TALLY_END; wait 0.5");
        // A new best posts twice at once, and the second post says that the first is running.
        std::erase(problems, kBusy);
    }
};

// Checks both what the boot asks and how it reads the tree that comes back. A key decides what its
// object means, and the walk also goes into objects whose key means nothing to it.
TEST_F(CloudGame, BootAsksForTheMissionsThenTheRecordAndWalksEachAnswerDepthFirst) {
    Play("until LOAD_COMPLETE_START_GAME; wait 1");
    ASSERT_THAT(http.sent, SizeIs(1));  // the record waits for the missions
    const HttpRequest& missions = http.sent[0].request;
    EXPECT_EQ(missions.method, "GET");
    EXPECT_EQ(missions.url, fmt::format("{}?checker=MISSIONS", kEndpoint));
    EXPECT_THAT(missions.headers, ElementsAre(Pair("x-api-key", kKey)));
    EXPECT_THAT(missions.fields, IsEmpty());
    EXPECT_EQ(Controller().m_Status, Status::Processing);
    EXPECT_THAT(Titles(), IsEmpty());  // waiting for the answer, not the file

    // Only a key of ten letters is a mission; the others are walked, and every object walked
    // ends with a pair, the first of which loads the missions read so far. An "id" outside an
    // upload's answer shares nothing.
    Answer(0, fmt::format(R"({{"MISSION001": {}, "MISSION01": {{"MISSION002": {}}},
                              "note": {{"id": "abc"}}, "MISSION0003": {{"MISSION004": {}}}}})",
                          MissionJson(101, "First"), MissionJson(102, "Nested"),
                          MissionJson(104, "Too Late")));
    // The walk takes MISSION001, then goes into MISSION01, which has nine letters, and finds
    // MISSION002 there. The end of MISSION01 is the first pair and loads those two. MISSION004 is
    // reached two pairs later, after the load.
    EXPECT_THAT(Titles(), ElementsAre("First", "Nested"));
    // Four objects were walked: MISSION01, note, MISSION0003 and the outermost one. The missions
    // themselves add no pair.
    EXPECT_THAT(Fired("AWS_CONNECTION_STATUS"), ElementsAre("true", "true", "true", "true"));
    EXPECT_THAT(sheet.shared, IsEmpty());

    ASSERT_THAT(http.sent, SizeIs(2));
    const HttpRequest& record = http.sent[1].request;
    EXPECT_EQ(record.url, fmt::format("{}?checker=ZEDRIK-SCORE", kEndpoint));
    EXPECT_THAT(record.headers, ElementsAre(Pair("x-api-key", kKey)));
    Answer(1, R"({"ZEDRIKCORE": {"score": 512.5, "note": "fast"}, "MISSION": "short"})");
    // 512.5 has an exact float value, so plain equality holds. The seven-letter "MISSION" key with
    // its string is passed over.
    EXPECT_EQ(Leaderboards()->zedrikScore, 512.5f);
    EXPECT_EQ(Controller().m_Status, Status::Ready);
    EXPECT_THAT(http.sent, SizeIs(2));
}

struct Failure {
    // Also becomes the end of the test's name, so it must differ from case to case.
    std::string_view what;
    HttpResponse response;
    bool transport;  ///< the request never got an answer
};

// GoogleTest finds this through Failure's namespace and prints the short name in place of the
// object's raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.what;
}

class CloudFailure : public CloudGame, public testing::WithParamInterface<Failure> {};

// One failure answers both questions of the boot. A transport failure fires "false" each time and
// leaves its error in m_ErrorCode; a bad status or an unusable body does neither. Either way the
// controller ends ready, nothing from the body is kept, and a round can still be played.
TEST_P(CloudFailure, IsPassedOverAndTheGamePlaysOn) {
    const Failure& failure = GetParam();
    Play("until LOAD_COMPLETE_START_GAME; wait 0.2");
    Answer(0, failure.response);
    // Must stop here on failure, because the next answer needs a request at index 1.
    ASSERT_THAT(http.sent, SizeIs(2)) << "the record is asked for all the same";
    Answer(1, failure.response);
    EXPECT_EQ(Controller().m_Status, Status::Ready);
    if (failure.transport) {
        EXPECT_THAT(Fired("AWS_CONNECTION_STATUS"), ElementsAre("false", "false"));
    } else {
        EXPECT_THAT(Fired("AWS_CONNECTION_STATUS"), IsEmpty());
    }
    EXPECT_EQ(Controller().m_ErrorCode, failure.transport ? failure.response.error : "");
    EXPECT_THAT(Titles(), IsEmpty());
    // Most bodies carry a score of 9, the truncated one ahead of its cut, so 0 shows that no part
    // of them was used.
    EXPECT_EQ(Leaderboards()->zedrikScore, 0);
    RunAndDie();
    // Shows that the round was really run and its score saved.
    EXPECT_GT(Store().GetScoreTotalHigh(), 5);
}

// Builds valid JSON of the given depth: 3 gives "[[[]]]". Depth is then the one thing that makes
// it hard to read.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The huge body has 3 << 20 bytes of padding, 3 MiB, and the deep one 100000 arrays. Both are
// complete JSON with status 200 and a score ahead of the bulk, so it is size and depth that rule
// them out, not a syntax error.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloudFailure,
    testing::Values(
        Failure{"refused", {.failed = true, .error = "connection refused"}, true},
        Failure{"stalled", {.failed = true, .error = "timed out"}, true},
        Failure{"server error",
                {.status = 500, .body = R"({"ZEDRIKCORE": {"score": 9}, "MISSION001": {}})"},
                false},
        Failure{"cut short", {.status = 200, .body = R"({"ZEDRIKCORE": {"score": 9)"}, false},
        Failure{"huge",
                {.status = 200,
                 .body = fmt::format(R"({{"ZEDRIKCORE": {{"score": 9}}, "pad": "{}"}})",
                                     std::string(3 << 20, 'x'))},
                false},
        Failure{"nested deeply",
                {.status = 200,
                 .body = fmt::format(R"({{"ZEDRIKCORE": {{"score": 9}}, "deep": {}}})",
                                     Nested(100000))},
                false},
        Failure{"no JSON", {.status = 200, .body = "<html>ZEDRIKCORE</html>"}, false}),
    [](const testing::TestParamInfo<Failure>& info) {
        // GoogleTest does not accept spaces in a test's name, so "server error" becomes
        // "server_error".
        std::string name(info.param.what);
        std::ranges::replace(name, ' ', '_');
        return name;
    });

// The missions request is left unanswered for a whole round, and the score posts go out beside it.
// Cancel then ends all three requests, and the boot does not go on to ask for the record.
TEST_F(CloudGame, AStalledRequestHoldsTheNextBackButNotTheGameAndCancelEndsIt) {
    Play("until LOAD_COMPLETE_START_GAME");
    RunAndDie();
    EXPECT_THAT(http.sent, SizeIs(3));  // the missions, and the score posts of the round
    EXPECT_TRUE(http.IsOpen(0));
    EXPECT_EQ(http.sent[1].request.method, "POST");
    Controller().Cancel();
    // Long enough for the record's request to show up if the boot had survived the cancel.
    Play("wait 0.1");
    for (const auto& sent : http.sent) EXPECT_TRUE(sent.cancelled);
    EXPECT_EQ(Controller().m_Status, Status::Ready);
    EXPECT_THAT(http.sent, SizeIs(3));  // the boot went with it
}

// The missions request stays open at index 0, so the round's two posts are 1 and 2. One carries
// the best score and the other the running total of the current skin.
TEST_F(CloudGame, ScoresArePostedAsFormFieldsInOrderEvenWhileAnotherRequestRuns) {
    Play("until LOAD_COMPLETE_START_GAME; wait 0.1");
    RunAndDie();
    const LeaderBoardController& boards = *Leaderboards();
    // Read after the round, when the save already includes it.
    const float total = Store().GetScoreSkinCumulative(Characters(GetScene()).GetCurrentSkin());
    const float best = Store().GetScoreTotalHigh();
    ASSERT_THAT(http.sent, SizeIs(3));
    std::vector<std::string> scores;
    for (const auto& sent : {http.sent[1], http.sent[2]}) {
        EXPECT_EQ(sent.request.method, "POST");
        EXPECT_EQ(sent.request.url, kEndpoint);
        EXPECT_FALSE(sent.request.multipart);
        EXPECT_THAT(sent.request.headers, ElementsAre(Pair("x-api-key", kKey)));
        // The fields are indexed below, so a wrong count has to stop the test here.
        ASSERT_THAT(sent.request.fields, SizeIs(4));
        EXPECT_THAT(
            sent.request.fields,
            ElementsAre(Field(&FormField::name, "installID"), Field(&FormField::name, "deviceID"),
                        Field(&FormField::name, "score"), Field(&FormField::name, "type")));
        EXPECT_EQ(sent.request.fields[0].value, boards.INSTALL_ID);
        EXPECT_EQ(sent.request.fields[1].value, "GooglePlay");
        EXPECT_EQ(sent.request.fields[3].value, "GooglePlay");
        scores.push_back(sent.request.fields[2].value);
    }
    // Scores are sent with two decimals, and which of the two goes first is left open.
    EXPECT_THAT(scores, testing::UnorderedElementsAre(fmt::format("{:.2f}", best),
                                                      fmt::format("{:.2f}", total)));
    // They went out while the missions were still asked for, which is said and let be.
    EXPECT_THAT(log, Contains(kBusy));
    Answer(1, "{}");
    EXPECT_EQ(Controller().m_Status, Status::Ready);  // each ends ready, whatever still runs
    Answer(2, "{}");
    // The missions are answered last, and the boot still picks up where it waited: the fourth
    // request is the record's.
    Answer(0, "{}");
    EXPECT_THAT(http.sent, SizeIs(4));
}

/// An upload's answer, and the link it shares, if any.
struct UploadAnswer {
    std::string_view body;
    std::string_view link;
    int pairs;  ///< objects walked
};

// Uploads the same replay once for each row and answers it with that row's body. The first usable
// id in the order of the walk makes the link, and later ones are ignored, as "two" is after "one".
TEST_F(CloudGame, OnlyAnUploadsAnswerSharesAndOnlyOnceForASafeId) {
    services.gifHost = {std::string(kUploadUrl), "gifs.test", "prodkey", "testkey"};
    BootAnswered();
    const std::filesystem::path replay = Replay("GIF-2026031012000000.gif", kGif);
    // "Ab-1_z" is taken as an id, while a space, a slash, an empty string or a number rules one
    // out. A refused id does not end the search: "a b" is passed over and "next" is shared. Pairs
    // show how far the walk went: an object under "id" or inside an array is not entered, so those
    // rows give 1, and an array at the top gives 0.
    const UploadAnswer answers[]{
        {R"({"data": {"id": "Ab-1_z"}, "meta": {"status": 200}})",
         "http://gifs.test/gifs/klomb-ind-Ab-1_z", 3},
        {R"({"a": {"id": "one"}, "b": {"id": "two"}})", "http://gifs.test/gifs/klomb-ind-one", 3},
        {R"({"id": "a b", "data": {"id": "next"}})", "http://gifs.test/gifs/klomb-ind-next", 2},
        {R"({"id": "../../evil"})", "", 1},
        {R"({"id": "x/y?z"})", "", 1},
        {R"({"id": ""})", "", 1},
        {R"({"id": 42})", "", 1},
        {R"({"id": {"id": "inner"}})", "", 1},
        {R"({"data": [{"id": "listed"}]})", "", 1},
        {R"(["id", "abc"])", "", 0},
    };
    for (const UploadAnswer& answer : answers) {
        SCOPED_TRACE(answer.body);
        // Shares and pairs pile up over the rows, and the boot has already fired pairs of its own,
        // so each row is measured from here.
        const size_t before = sheet.shared.size();
        const size_t pairs = Fired("AWS_CONNECTION_STATUS").size();
        Controller().UploadFile(replay.string(), Site::GIPHY, ShareType::NATIVE);
        Play("wait 0.1");
        // The upload is the newest request, since nothing else is being sent by now.
        const size_t index = http.sent.size() - 1;
        const HttpRequest& upload = http.sent[index].request;
        EXPECT_EQ(upload.method, "POST");
        EXPECT_EQ(upload.url, kUploadUrl);
        EXPECT_TRUE(upload.multipart);
        EXPECT_THAT(upload.headers, IsEmpty());  // the endpoint's key stays with the endpoint
        ASSERT_THAT(upload.fields, SizeIs(4));
        EXPECT_THAT(
            upload.fields,
            ElementsAre(Field(&FormField::name, "username"), Field(&FormField::name, "file"),
                        Field(&FormField::name, "api_key"), Field(&FormField::name, "tags")));
        EXPECT_EQ(upload.fields[0].value, "fenwarp12");
        // Compares all 15 bytes, so a file cut at its nul would fail here.
        EXPECT_EQ(upload.fields[1].value, kGif);
        EXPECT_TRUE(upload.fields[1].rawBytes);
        EXPECT_FALSE(upload.fields[0].rawBytes || upload.fields[2].rawBytes);
        EXPECT_EQ(upload.fields[2].value, "prodkey");
        EXPECT_EQ(upload.fields[3].value, "Klomb, FenwarpGames");

        Answer(index, std::string(answer.body));
        EXPECT_EQ(Fired("AWS_CONNECTION_STATUS").size() - pairs, answer.pairs);
        if (answer.link.empty()) {
            EXPECT_EQ(sheet.shared.size(), before);
            continue;
        }
        ASSERT_EQ(sheet.shared.size(), before + 1);
        const ShareRequest& shared = sheet.shared.back();
        EXPECT_EQ(shared.url, answer.link);
        EXPECT_EQ(shared.imagePath, replay.string());
        EXPECT_FALSE(shared.text.empty() || shared.subject.empty());
        EXPECT_EQ(Controller().m_ShareURL, answer.link);
    }
    EXPECT_EQ(Controller().m_Status, Status::Ready);  // uploads leave it be

    // The share-again button shares the latest link.
    GetScene().Find<UICanvas>("UICanvas")->ReShareReplayButtonPressed();
    // Three rows shared a link and the button adds the fourth. The seven refused rows after "next"
    // have left the stored link alone.
    ASSERT_THAT(sheet.shared, SizeIs(4));
    EXPECT_EQ(sheet.shared.back().url, "http://gifs.test/gifs/klomb-ind-next");
}

// Goes through the ways an upload can come to nothing: cancelled, broken off, without a file, or
// meant for a host that is not served. After each of them the sheet must still be empty and the
// controller ready.
TEST_F(CloudGame, ACancelledOrFailedUploadSharesNothing) {
    services.gifHost = {std::string(kUploadUrl), "gifs.test", "prodkey", "testkey"};
    BootAnswered();
    const std::filesystem::path replay = Replay("GIF-1.gif", "GIF89a");
    // Makes uploads carry the host's second key in place of the first.
    Controller().isTesting = true;
    Controller().UploadFile(replay.string(), Site::GIPHY, ShareType::FACEBOOK);
    Play("wait 0.1");
    ASSERT_THAT(http.sent, SizeIs(3));
    EXPECT_EQ(http.sent[2].request.fields.at(2).value, "testkey");
    Controller().Cancel();
    Play("wait 0.1");
    EXPECT_TRUE(http.sent[2].cancelled);
    // A reply that comes after the cancel must be dropped, although its id would make a link.
    Answer(2, R"({"data": {"id": "late"}})");
    EXPECT_THAT(sheet.shared, IsEmpty());
    EXPECT_EQ(Controller().m_Status, Status::Ready);

    Controller().UploadFile(replay.string(), Site::GIPHY, ShareType::NATIVE);
    Play("wait 0.1");
    // Unlike a failed boot request, a failed upload fires no "false"; the list checked below holds
    // just the boot's two pairs.
    Answer(3, {.failed = true, .error = "connection reset"});
    // A file that does not exist sends no request, which is why the count below is still 4.
    Controller().UploadFile((replay.parent_path() / "missing.gif").string(), Site::GIPHY,
                            ShareType::NATIVE);
    Play("wait 0.1");
    EXPECT_THAT(sheet.shared, IsEmpty());
    EXPECT_THAT(Fired("AWS_CONNECTION_STATUS"), ElementsAre("true", "true"));  // the boot's
    EXPECT_EQ(Controller().m_Status, Status::Ready);

    // Other hosts are not served.
    Controller().UploadFile(replay.string(), Site::IMGUR, ShareType::NATIVE);
    Controller().UploadFile(replay.string(), Site::TWITTER, ShareType::NATIVE);
    Play("wait 0.1");
    EXPECT_THAT(http.sent, SizeIs(4));
    EXPECT_THAT(log, Contains(std::string("Not Implemented yet.")));
    // The site is remembered even when it is not served.
    EXPECT_EQ(Controller().m_Site, Site::TWITTER);
}

// Turns on debug logging and makes a request of each kind, with failures among them, then searches
// the whole log for the keys.
TEST_F(CloudGame, LogsItsRequestsAndAnswersButNeverAKey) {
    services.gifHost = {std::string(kUploadUrl), "gifs.test", "hostkey-7fQ2", "testkey-9xW4"};
    // Stops partway through the boot, so that the flag is on for the rest of it.
    Play("until LOAD_1_CLOUD");
    Controller().postDebug = true;
    Play("until LOAD_COMPLETE_START_GAME; wait 0.1");
    Answer(0, {.failed = true, .error = "connection refused"});
    Answer(1, R"({"ZEDRIKCORE": {"score": 3}})");
    Controller().SendScore("install", "GooglePlay", "12.00", "GooglePlay");
    Play("wait 0.1");
    Answer(2, {.status = 500, .body = "busy"});
    Controller().UploadFile(Replay("GIF-1.gif", "GIF89a").string(), Site::GIPHY, ShareType::NATIVE);
    Play("wait 0.1");
    Answer(3, R"({"data": {"id": "abc"}})");
    ASSERT_THAT(sheet.shared, SizeIs(1));
    EXPECT_THAT(log, Contains("Request made complete!"));
    EXPECT_THAT(log, Contains("Form upload complete!"));
    for (const std::string& line : log) {
        // The host's keys are searched for by their first part, so that a key logged in shortened
        // form is found too.
        for (const std::string_view key :
             {kKey, std::string_view("hostkey"), std::string_view("testkey")}) {
            EXPECT_EQ(line.find(key), line.npos) << line;
        }
    }
    // The transport error is reported as a problem, while the score's answer with status 500 is
    // not.
    EXPECT_THAT(problems, ElementsAre("connection refused"));
    problems.clear();
}

/// No services at all: the game as it ships.
class OfflineGame : public CloudGame {
protected:
    // Runs after CloudGame has provided the struct and before any frame is played, so the game
    // boots with nothing configured.
    OfflineGame() { services = {}; }
};

// Without an endpoint the missions come from the game's own file, and an upload becomes a local
// share: the replay is copied to Gifs/Saved and handed over without a link. The fake client is
// still provided, so its empty list at the end shows that no request was tried.
TEST_F(OfflineGame, SendsNothingAndKeepsASharedReplayInTheDataFolder) {
    Play("until LOAD_COMPLETE_START_GAME; wait 1");
    EXPECT_THAT(Titles(), Not(IsEmpty()));  // from the file
    const std::filesystem::path replay = Replay("GIF-2026031012000000.gif", "GIF89a replay");
    Controller().UploadFile(replay.string(), Site::GIPHY, ShareType::NATIVE);
    EXPECT_THAT(sheet.shared, IsEmpty());  // not from inside the call
    Play("wait 0.1");
    ASSERT_THAT(sheet.shared, SizeIs(1));
    const ShareRequest& shared = sheet.shared[0];
    EXPECT_EQ(shared.url, "");
    const std::filesystem::path kept =
        GetScene().Service<Device>().dataFolder / "Gifs" / "Saved" / "GIF-2026031012000000.gif";
    EXPECT_EQ(shared.imagePath, kept.string());
    std::filesystem::remove(replay);  // as a round's reset would
    std::ifstream copy(kept, std::ios::binary);
    // Read after the source file was removed, so the kept file has to be a real copy.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "GIF89a replay");

    // A whole round passes before sharing again, and the kept copy must still be the one shared.
    RunAndDie();
    GetScene().Find<UICanvas>("UICanvas")->ReShareReplayButtonPressed();
    ASSERT_THAT(sheet.shared, SizeIs(2));
    EXPECT_EQ(sheet.shared[1].imagePath, kept.string());
    EXPECT_THAT(http.sent, IsEmpty());
}

}  // namespace
}  // namespace klomb
