/*
 * Follows a replay from `UploadFile` through the form sent to the GIF host to the link handed to
 * the share sheet. The boot's two questions are answered first in the upload tests, so that its
 * requests and status events can be told from those of the uploads, which use the same lists.
 * Other tests cover cancelled, failed and unsupported uploads, the absence of keys from the log,
 * and a game without services, which shares a copy of the file instead of a link.
 */
#include "game/frontend/round/ui_canvas.h"
#include "support/cloud_game.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Status = CloudController::Status;

constexpr char kGifBytes[] = "GIF89a\0\1\2 bytes";  // a nul among them
// The size comes from the array, less the closing nul. Made from the pointer alone, the view would
// end at the nul after "GIF89a" and the test would miss bytes lost on the way.
constexpr std::string_view kGif(kGifBytes, sizeof kGifBytes - 1);

/// An upload's answer, and the link it shares, if any.
struct UploadAnswer {
    std::string_view body;
    std::string_view link;
    int pairs;  ///< objects walked
};

TEST_F(CloudGame, OnlyAnUploadsAnswerSharesAndOnlyOnceForASafeId) {
    services.gifHost = {std::string(kUploadUrl), "gifs.test", "prodkey", "testkey"};
    BootAnswered();
    const std::filesystem::path replay = Replay("GIF-2026031012000000.gif", kGif);
    // Rows two and three show the rule: the first acceptable id in walking order is shared and
    // later ones are ignored, but a refused id, such as "a b" with its space, doesn't use up the
    // one share. The counts show what is walked: "data", "meta" and the outermost object make 3,
    // while an object under "id" or inside an array is not entered, which leaves 1, and an
    // outermost array gives 0.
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
        // Both lists grow through the whole loop, so each answer is judged by the difference it
        // makes.
        const size_t before = sheet.shared.size();
        const size_t pairs = Fired("AWS_CONNECTION_STATUS").size();
        Controller().UploadFile(replay.string(), Site::GIPHY, ShareType::NATIVE);
        Play("wait 0.1");
        // The upload just started is the latest request, and its answer must go to that index.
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
        EXPECT_EQ(upload.fields[1].value, kGif);
        // Only the file is marked as raw bytes; the name and the key beside it are plain text.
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
        // The share carries the local file as well as the link.
        EXPECT_EQ(shared.imagePath, replay.string());
        EXPECT_FALSE(shared.text.empty() || shared.subject.empty());
        EXPECT_EQ(Controller().m_ShareURL, answer.link);
    }
    EXPECT_EQ(Controller().m_Status, Status::Ready);  // uploads leave it be

    // The share-again button shares the latest link.
    GetScene().Find<UICanvas>("UICanvas")->ReShareReplayButtonPressed();
    // Three rows of the table shared a link and the button adds the fourth. The seven refused
    // answers after the third row have not cleared its link.
    ASSERT_THAT(sheet.shared, SizeIs(4));
    EXPECT_EQ(sheet.shared.back().url, "http://gifs.test/gifs/klomb-ind-next");
}

TEST_F(CloudGame, ACancelledOrFailedUploadSharesNothing) {
    services.gifHost = {std::string(kUploadUrl), "gifs.test", "prodkey", "testkey"};
    BootAnswered();
    const std::filesystem::path replay = Replay("GIF-1.gif", "GIF89a");
    // Switches the form to the second of the host's two keys, which is checked in the field at
    // index 2.
    Controller().isTesting = true;
    Controller().UploadFile(replay.string(), Site::GIPHY, ShareType::FACEBOOK);
    Play("wait 0.1");
    ASSERT_THAT(http.sent, SizeIs(3));
    EXPECT_EQ(http.sent[2].request.fields.at(2).value, "testkey");
    Controller().Cancel();
    Play("wait 0.1");
    EXPECT_TRUE(http.sent[2].cancelled);
    // The answer arrives after the cancel and would hold a valid id, but it must not be shared any
    // more.
    Answer(2, R"({"data": {"id": "late"}})");
    EXPECT_THAT(sheet.shared, IsEmpty());
    EXPECT_EQ(Controller().m_Status, Status::Ready);

    Controller().UploadFile(replay.string(), Site::GIPHY, ShareType::NATIVE);
    Play("wait 0.1");
    Answer(3, {.failed = true, .error = "connection reset"});
    Controller().UploadFile((replay.parent_path() / "missing.gif").string(), Site::GIPHY,
                            ShareType::NATIVE);
    Play("wait 0.1");
    EXPECT_THAT(sheet.shared, IsEmpty());
    // A failed upload fires no status, whereas a failed boot question fires "false".
    EXPECT_THAT(Fired("AWS_CONNECTION_STATUS"), ElementsAre("true", "true"));  // the boot's
    EXPECT_EQ(Controller().m_Status, Status::Ready);

    // Other hosts are not served.
    Controller().UploadFile(replay.string(), Site::IMGUR, ShareType::NATIVE);
    // Neither call sends anything, but the site last asked for is still stored, as the last check
    // shows.
    Controller().UploadFile(replay.string(), Site::TWITTER, ShareType::NATIVE);
    Play("wait 0.1");
    // Two from the boot, the cancelled upload and the failed one. The missing file led to no
    // request.
    EXPECT_THAT(http.sent, SizeIs(4));
    EXPECT_THAT(log, Contains(std::string("Not Implemented yet.")));
    EXPECT_EQ(Controller().m_Site, Site::TWITTER);
}

TEST_F(CloudGame, LogsItsRequestsAndAnswersButNeverAKey) {
    services.gifHost = {std::string(kUploadUrl), "gifs.test", "hostkey-7fQ2", "testkey-9xW4"};
    // Stops during loading so that the debug log is on before the first answer comes.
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
        // For the host's keys only the part before the dash is searched, so a key logged in
        // shortened form would be found too.
        for (const std::string_view key :
             {kCloudKey, std::string_view("hostkey"), std::string_view("testkey")}) {
            EXPECT_EQ(line.find(key), line.npos) << line;
        }
    }
    // Only the transport failure is reported as a problem; the 500 answer to the score is not.
    EXPECT_THAT(problems, ElementsAre("connection refused"));
    problems.clear();
}

/// No services at all: the game as it ships.
class OfflineGame : public CloudGame {
protected:
    // Runs after the base constructor and before the test plays a frame, so the boot already finds
    // no services.
    OfflineGame() { services = {}; }
};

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
    // With the original gone, the bytes read below can only come from the copy.
    std::filesystem::remove(replay);  // as a round's reset would
    std::ifstream copy(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "GIF89a replay");

    RunAndDie();
    // The kept copy can still be shared after another round, and that round's scores were not
    // posted anywhere, as the empty request list shows.
    GetScene().Find<UICanvas>("UICanvas")->ReShareReplayButtonPressed();
    ASSERT_THAT(sheet.shared, SizeIs(2));
    EXPECT_EQ(sheet.shared[1].imagePath, kept.string());
    EXPECT_THAT(http.sent, IsEmpty());
}

}  // namespace
}  // namespace klomb
