/*
 * Plays the game against a client that only records: each request is added to `http.sent` and
 * stays open until the test answers it by its index, so the test decides when answers come and in
 * which order. Indices follow the order of sending. When the missions are answered first, the
 * record's question is number 1; when a round ends before that, the score posts take 1 and 2. The
 * tests follow the boot's two questions, answers that fail or can't be read, a cancel, and the
 * posts after a round.
 */
#include "game/character/catalogue/character_loader.h"
#include "game/core/save_data_controller.h"
#include "game/online/leader_board_controller.h"
#include "support/cloud_game.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Status = CloudController::Status;

TEST_F(CloudGame, BootAsksForTheMissionsThenTheRecordAndWalksEachAnswerDepthFirst) {
    Play("until LOAD_COMPLETE_START_GAME; wait 1");
    ASSERT_THAT(http.sent, SizeIs(1));  // the record waits for the missions
    const HttpRequest& missions = http.sent[0].request;
    EXPECT_EQ(missions.method, "GET");
    EXPECT_EQ(missions.url, fmt::format("{}?checker=MISSIONS", kEndpoint));
    EXPECT_THAT(missions.headers, ElementsAre(Pair("x-api-key", kCloudKey)));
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
    // MISSION001 has ten letters and is read. MISSION01 has nine, so it is walked and MISSION002
    // inside it is read; its end loads both. MISSION0003 has eleven and is walked too, but
    // MISSION004 is found only after that load.
    EXPECT_THAT(Titles(), ElementsAre("First", "Nested"));
    // One for each object walked, in order of ending: MISSION01, note, MISSION0003 and the
    // outermost. The missions themselves are not walked.
    EXPECT_THAT(Fired("AWS_CONNECTION_STATUS"), ElementsAre("true", "true", "true", "true"));
    EXPECT_THAT(sheet.shared, IsEmpty());

    ASSERT_THAT(http.sent, SizeIs(2));
    const HttpRequest& record = http.sent[1].request;
    EXPECT_EQ(record.url, fmt::format("{}?checker=ZEDRIK-SCORE", kEndpoint));
    EXPECT_THAT(record.headers, ElementsAre(Pair("x-api-key", kCloudKey)));
    // The text beside the score and the text under "MISSION" must not disturb the reading. 512.5
    // has an exact float value, so it can be compared for equality.
    Answer(1, R"({"ZEDRIKCORE": {"score": 512.5, "note": "fast"}, "MISSION": "short"})");
    EXPECT_EQ(Leaderboards()->zedrikScore, 512.5f);
    EXPECT_EQ(Controller().m_Status, Status::Ready);
    EXPECT_THAT(http.sent, SizeIs(2));
}

// The unnamed namespace keeps this type apart from the `Failure` of the loopback test, which has
// other members.
struct Failure {
    std::string_view what;
    HttpResponse response;
    bool transport;  ///< the request never got an answer
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.what;
}

class CloudFailure : public CloudGame, public testing::WithParamInterface<Failure> {};

TEST_P(CloudFailure, IsPassedOverAndTheGamePlaysOn) {
    const Failure& failure = GetParam();
    Play("until LOAD_COMPLETE_START_GAME; wait 0.2");
    // Both questions get the same bad answer. The first must not end the boot, as the second is
    // sent only once the first is over.
    Answer(0, failure.response);
    ASSERT_THAT(http.sent, SizeIs(2)) << "the record is asked for all the same";
    Answer(1, failure.response);
    EXPECT_EQ(Controller().m_Status, Status::Ready);
    if (failure.transport) {
        EXPECT_THAT(Fired("AWS_CONNECTION_STATUS"), ElementsAre("false", "false"));
    } else {
        // An answer that came but is of no use fires nothing at all, neither "true" nor "false".
        EXPECT_THAT(Fired("AWS_CONNECTION_STATUS"), IsEmpty());
    }
    // Only a transport failure leaves its text here; a status of 500 or unreadable JSON leaves the
    // code empty.
    EXPECT_EQ(Controller().m_ErrorCode, failure.transport ? failure.response.error : "");
    EXPECT_THAT(Titles(), IsEmpty());
    EXPECT_EQ(Leaderboards()->zedrikScore, 0);
    RunAndDie();
    EXPECT_GT(Store().GetScoreTotalHigh(), 5);
}

// Balanced brackets: a depth of 3 gives "[[[]]]", so the text is valid JSON and only its depth is
// unusual.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The flag tells whether the client reports a failure, not whether the answer is any good. "cut
// short" is therefore no transport failure here: the client hands over half a document with status
// 200, and it is the parsing that fails.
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
        // Test names may not contain spaces: "server error" becomes "server_error".
        std::string name(info.param.what);
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST_F(CloudGame, AStalledRequestHoldsTheNextBackButNotTheGameAndCancelEndsIt) {
    Play("until LOAD_COMPLETE_START_GAME");
    RunAndDie();
    // The missions are left unanswered, so the record has not been asked for, yet the posts don't
    // wait for it.
    EXPECT_THAT(http.sent, SizeIs(3));  // the missions, and the score posts of the round
    EXPECT_TRUE(http.IsOpen(0));
    EXPECT_EQ(http.sent[1].request.method, "POST");
    Controller().Cancel();
    Play("wait 0.1");
    for (const auto& sent : http.sent) EXPECT_TRUE(sent.cancelled);
    EXPECT_EQ(Controller().m_Status, Status::Ready);
    // Unlike a failed answer, after which the record is still asked for, a cancel ends the boot:
    // no fourth request follows.
    EXPECT_THAT(http.sent, SizeIs(3));  // the boot went with it
}

TEST_F(CloudGame, ScoresArePostedAsFormFieldsInOrderEvenWhileAnotherRequestRuns) {
    Play("until LOAD_COMPLETE_START_GAME; wait 0.1");
    RunAndDie();
    const LeaderBoardController& boards = *Leaderboards();
    const float total = Store().GetScoreSkinCumulative(Characters(GetScene()).GetCurrentSkin());
    const float best = Store().GetScoreTotalHigh();
    ASSERT_THAT(http.sent, SizeIs(3));
    // Which score goes out first is not laid down, so both are collected and compared without
    // order. The text has two decimals: 12.5 is sent as "12.50".
    std::vector<std::string> scores;
    for (const auto& sent : {http.sent[1], http.sent[2]}) {
        EXPECT_EQ(sent.request.method, "POST");
        EXPECT_EQ(sent.request.url, kEndpoint);
        EXPECT_FALSE(sent.request.multipart);
        EXPECT_THAT(sent.request.headers, ElementsAre(Pair("x-api-key", kCloudKey)));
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
    EXPECT_THAT(scores, testing::UnorderedElementsAre(fmt::format("{:.2f}", best),
                                                      fmt::format("{:.2f}", total)));
    // They went out while the missions were still asked for, which is said and let be.
    EXPECT_THAT(log, Contains(kBusy));
    // The answers come out of order, posts first. The first sets the status to ready although the
    // missions' request is still open.
    Answer(1, "{}");
    EXPECT_EQ(Controller().m_Status, Status::Ready);  // each ends ready, whatever still runs
    Answer(2, "{}");
    // Even an empty object is an answer to the missions, so the boot now goes on to the record,
    // the fourth request.
    Answer(0, "{}");
    EXPECT_THAT(http.sent, SizeIs(4));
}

}  // namespace
}  // namespace klomb
