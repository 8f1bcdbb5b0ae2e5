/*
 * Plays the game over real TCP on this machine: the game's requests leave through the libcurl
 * client and reach an HTTP server inside the test process. The network's objects are built first
 * and joined to the game before a frame is played. The tests then poll the client and play frames
 * in turn until the server's request list, the share sheet or the controller's status shows that
 * an exchange is over, and only then compare what arrived with what the game made of it. The
 * failure suite repeats the boot against endpoints that refuse, stall, break off or answer badly,
 * and expects a round to be playable afterwards.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "game/core/save_data_controller.h"
#include "game/online/leader_board_controller.h"
#include "platform/curl_http_client.h"
#include "support/cloud_game.h"
#include "support/loopback_server.h"

namespace klomb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Status = CloudController::Status;

constexpr std::string_view kUploadKey = "upl0adk3y";

/// A real server on this machine and the game's own client, quick to give up.
struct LoopbackNetwork {
    // Must be declared before `services`, whose initializer asks it for its URLs; members are
    // built in the order of declaration.
    LoopbackServer server;
    // A stalled boot makes two requests one after the other, about 2 x 0.8 s, which leaves room
    // within the five seconds of `PlayUntil`.
    CurlHttpClient http{{.connect = 500ms, .whole = 800ms}};
    Services services{
        .cloud = {server.Url("/prod/klomb-ind"), std::string(kCloudKey)},
        .gifHost = {server.Url("/v1/gifs"), "media.gifs.test", std::string(kUploadKey), "t3stk3y"}};
    RecordingShareSheet sheet;
};

// The network comes first among the bases, so it is built before the game that uses it and
// destroyed after it.
class CloudLoopback : public LoopbackNetwork, public CloudPlay {
protected:
    CloudLoopback() { Connect(http, services, sheet); }

    /// Plays on, a few frames at a time, until `done` or five seconds of the clock.
    void PlayUntil(const std::function<bool()>& done) {
        // Two clocks run here: `Play` moves the game's time on by 0.05 s a turn, while the sockets
        // need real time, which the short sleep gives them. The limit is measured on the real one.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            // A failed ASSERT returns from this function only; the calling test runs on with
            // whatever has arrived, so its own checks may fail as well.
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "the network never answered";
            http.Poll();
            Play("wait 0.05");
            std::this_thread::sleep_for(2ms);
        }
    }
    void Serve(const std::string& path, const std::string& body, int status = 200) {
        // Body and status are captured by copy, because the handler runs long after the arguments
        // of `Serve` are gone.
        server.On(path, [body, status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }
    /// The boot's two questions have had their answers.
    void BootAnswered() {
        Play("until LOAD_COMPLETE_START_GAME");
        // The request count alone would hold while the second answer is still on its way; the
        // status shows that it has been dealt with.
        PlayUntil([&] {
            return server.Requests().size() >= 2 && Controller().m_Status == Status::Ready;
        });
    }
};

// Returns every value sent under the name, so a header sent twice gives two elements and a missing
// one gives none. `ElementsAre` with one value therefore also proves that it was sent just once.
std::vector<std::string> Header(const LoopbackServer::Received& request, const std::string& name) {
    std::vector<std::string> values;
    for (auto [at, end] = request.headers.equal_range(name); at != end; ++at) {
        values.push_back(at->second);
    }
    return values;
}

// Also demands that the part has no file name and no content type, which holds for the GIF's bytes
// as much as for the text fields.
MATCHER_P2(IsPart, name, content, "") {
    return arg.name == name && arg.content == content && arg.fileName.empty() &&
           arg.contentType.empty();
}

TEST_F(CloudLoopback, SendsEachRequestOfTheGameExactlyAsTheEndpointAndTheHostExpect) {
    Serve("/prod/klomb-ind", fmt::format(R"({{"MISSION001": {}, "ZEDRIKCORE": {{"score": 77.5}}}})",
                                         MissionJson(101, "From The Cloud")));
    Serve("/v1/gifs", R"({"data": {"id": "Ab-9_z"}, "meta": {"status": 200}})");
    BootAnswered();
    EXPECT_THAT(Titles(), ElementsAre("From The Cloud"));
    EXPECT_EQ(Leaderboards()->zedrikScore, 77.5f);

    RunAndDie();
    // Two boot questions and two score posts make four. Waiting for them here fixes the upload as
    // the fifth request, index 4 below.
    PlayUntil([&] { return server.Requests().size() >= 4; });
    // The length is given because the bytes hold a nul: 6 for the signature, 1 nul, 1 for \xff and
    // 5 for " tail" make 13. Without it the string would end after six.
    const std::string bytes("GIF89a\0\xff tail", 13);
    Controller().UploadFile(Replay("GIF-1.gif", bytes).string(), Site::GIPHY, ShareType::NATIVE);
    PlayUntil([&] { return !sheet.shared.empty(); });

    const auto received = server.Requests();
    ASSERT_THAT(received, SizeIs(5));
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/prod/klomb-ind?checker=MISSIONS");
    EXPECT_EQ(received[1].target, "/prod/klomb-ind?checker=ZEDRIK-SCORE");
    // The two posts may carry either score first, so both are held to the same pattern: any number
    // with two decimals.
    for (int post : {2, 3}) {
        EXPECT_EQ(received[post].method, "POST");
        EXPECT_EQ(received[post].target, "/prod/klomb-ind");
        EXPECT_THAT(Header(received[post], "Content-Type"),
                    ElementsAre("application/x-www-form-urlencoded"));
        EXPECT_THAT(
            received[post].body,
            testing::MatchesRegex(fmt::format(
                "installID={}&deviceID=GooglePlay&score=[0-9]+\\.[0-9][0-9]&type=GooglePlay",
                Leaderboards()->INSTALL_ID)));
    }
    for (int each : {0, 1, 2, 3}) {
        EXPECT_THAT(Header(received[each], "x-api-key"), ElementsAre(kCloudKey)) << each;
    }

    const auto& upload = received[4];
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.target, "/v1/gifs");
    EXPECT_THAT(Header(upload, "x-api-key"), IsEmpty());  // the host's key goes in the form
    EXPECT_THAT(upload.parts,
                ElementsAre(IsPart("username", "fenwarp12"), IsPart("file", bytes),
                            IsPart("api_key", kUploadKey), IsPart("tags", "Klomb, FenwarpGames")));
    ASSERT_THAT(sheet.shared, SizeIs(1));
    EXPECT_EQ(sheet.shared[0].url, "http://media.gifs.test/gifs/klomb-ind-Ab-9_z");
    // Every line logged during the whole exchange is searched, for the endpoint's key and the
    // host's.
    for (const std::string& line : log) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(kCloudKey)));
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(kUploadKey)));
    }
}

/// A port that is bound and never listens, so it refuses every connection.
class RefusingPort {
public:
    RefusingPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port is left at zero, so the system picks a free one, which `getsockname` then reads
        // back. Holding the socket open keeps the port from being given to anyone else during the
        // test.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0) {
            // ADD_FAILURE rather than ASSERT, which returns and so can't be used in a constructor.
            ADD_FAILURE() << "no port to refuse";
        }
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(_socket); }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}/prod/klomb-ind", _port); }

private:
    int _socket;
    int _port = 0;
};

struct Failure {
    std::string_view path;  ///< on the server, or "refused" for a port that takes no connection
    bool transport;         ///< no answer came at all
};

// Found by GoogleTest when it prints the parameter, which would otherwise appear as raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.path;
}

class CloudLoopbackFailure : public CloudLoopback, public testing::WithParamInterface<Failure> {
protected:
    CloudLoopbackFailure() {
        // The bad answers carry a score of 9, so one that was read in spite of its fault would
        // show up as a record other than 0.
        const std::string record = R"({"ZEDRIKCORE": {"score": 9}})";
        server.On("/stall",
                  [this](const httplib::Request&, httplib::Response&) { server.Stall(5); });
        Serve("/broken", record, 500);
        // Promises 200 bytes, sends 19 and gives up. The client sees a body shorter than
        // announced, which counts as a transport failure and not as a short answer.
        server.On("/cut", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(200, "application/json",
                                          [](size_t, size_t, httplib::DataSink& sink) {
                                              sink.write(R"({"ZEDRIKCORE": {"sc)", 19);
                                              return false;  // and the connection closes
                                          });
        });
        // 2 << 20 is 2,097,152 characters of padding in otherwise valid JSON. The client itself is
        // expected to give up on it, hence `transport` in the table.
        Serve("/huge", fmt::format(R"({{"ZEDRIKCORE": {{"score": 9}}, "pad": "{}"}})",
                                   std::string(2 << 20, 'x')));
        // About 200,000 characters, far fewer than in /huge, so this one does reach the game; it
        // is the depth of the nesting that must make it fail there.
        Serve("/deep", fmt::format(R"({{"ZEDRIKCORE": {{"score": 9}}, "deep": {}{}}})",
                                   std::string(100000, '['), std::string(100000, ']')));
    }

    RefusingPort refusing;
};

TEST_P(CloudLoopbackFailure, IsPassedOverAndTheGamePlaysOn) {
    const Failure& failure = GetParam();
    const bool refused = failure.path == "refused";
    // Set before the first frame is played, since the boot sends its questions during loading.
    services.cloud.url = refused ? refusing.Url() : server.Url(failure.path);
    Play("until LOAD_COMPLETE_START_GAME");
    // The record is asked for once the missions have failed, and fails the same way.
    PlayUntil([&] {
        // A refused connection never reaches the server's list, so the status events are counted
        // instead, one for each failed request.
        const size_t asked =
            refused ? Fired("AWS_CONNECTION_STATUS").size() : server.Requests().size();
        return asked >= 2 && Controller().m_Status == Status::Ready;
    });
    const std::vector<std::string> failed{"false", "false"};
    EXPECT_EQ(Fired("AWS_CONNECTION_STATUS"),
              failure.transport ? failed : std::vector<std::string>{});
    EXPECT_THAT(Titles(), IsEmpty());
    EXPECT_EQ(Leaderboards()->zedrikScore, 0);
    RunAndDie();
    EXPECT_GT(Store().GetScoreTotalHigh(), 5);
}

INSTANTIATE_TEST_SUITE_P(Endpoints, CloudLoopbackFailure,
                         testing::Values(Failure{"refused", true}, Failure{"/stall", true},
                                         Failure{"/broken", false}, Failure{"/cut", true},
                                         Failure{"/huge", true}, Failure{"/deep", false}),
                         [](const testing::TestParamInfo<Failure>& info) {
                             // Test names may not contain a slash: "/stall" becomes "stall", while
                             // "refused" stays as it is.
                             const std::string_view path = info.param.path;
                             return std::string(path.substr(path.starts_with('/') ? 1 : 0));
                         });

}  // namespace
}  // namespace klomb
