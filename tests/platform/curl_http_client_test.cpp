/*
 * Puts an HTTP client through exchanges with servers on the loopback interface and checks both
 * what reaches the server and what comes back. Most tests hand a request to Fetch, which sends it
 * and polls until the callback stores an answer; tests about the moment of the callback call Send,
 * Poll and Cancel themselves. Handlers registered with On decide how a path behaves, and
 * Requests() tells afterwards what arrived. Log lines written during a test are collected by the
 * fixture, whose teardown fails if the key shows up in one.
 */
#include "platform/curl_http_client.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gmock/gmock.h>

#include "base/log.h"
#include "support/loopback_server.h"

namespace klomb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// TearDown searches the log for exactly this text, so a test that wants its secret watched has to
// send this one. It is long enough not to turn up in a log line by chance.
const std::string kKey = "k3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk";

// Compares the four members together, so a part that arrives with an unexpected file name or
// content type fails as surely as one with the wrong bytes.
MATCHER_P4(Part, name, fileName, contentType, content, "") {
    return arg.name == name && arg.fileName == fileName && arg.contentType == contentType &&
           arg.content == content;
}

class CurlHttpClientTest : public testing::Test {
protected:
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the client and the capture still
        // exist here. Lines logged by their destructors come too late for this check.
        for (const std::string& line : logged) {
            EXPECT_THAT(line, testing::Not(HasSubstr(kKey)));
        }
    }

    /// Polls as the game does, one frame after another, until the answer comes.
    HttpResponse Fetch(HttpRequest request) {
        // Copied before the request is moved into Send, because the failure message below still
        // needs it.
        const std::string url = request.url;
        std::optional<HttpResponse> answer;
        client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        // Five seconds is far more than the client's own limits of 2 s and 300 ms, so this limit
        // is reached only when the callback never comes. The test then fails instead of hanging.
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             !answer && std::chrono::steady_clock::now() < end;) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        if (!answer) ADD_FAILURE() << url << " was never answered";
        // A missing answer becomes a failed one, so the caller can go on with its checks without
        // reading an empty optional.
        return answer.value_or(HttpResponse{.failed = true, .error = "no answer"});
    }

    // Declared before the capture that appends to it, so it is built first and destroyed last.
    std::vector<std::string> logged;
    LogCapture capture{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
    LoopbackServer server;  // outlives the client, which holds its connections open
    // The limits are small so that tests can pass them quickly: a stalled answer runs into the 300
    // ms, and 1001 bytes are already one too many.
    CurlHttpClient client{{.connect = 2s, .whole = 300ms, .answerBytes = 1000}};
};

TEST_F(CurlHttpClientTest, SendsEachRequestExactlyAsAsked) {
    server.On("/.*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    const std::string& key = kKey;
    // The length is given because the text holds a NUL, at which a plain literal would end: six
    // letters and digits, NUL, 0xff, CR, LF and two dashes make 12. A line break followed by
    // dashes is also how a multipart delimiter begins, so the content must not be taken for one.
    const std::string gif("GIF89a\0\xff\r\n--", 12);
    const HttpRequest requests[] = {
        {.url = server.Url("/prod/klomb-ind?checker=MISSIONS"), .headers = {{"x-api-key", key}}},
        {.method = "POST",
         .url = server.Url("/prod/klomb-ind"),
         .headers = {{"x-api-key", key}},
         .fields = {{"installID", "a b&c"}, {"deviceID", "\xc3\xa9=1"}, {"score", "1234"}}},
        {.method = "POST",
         .url = server.Url("/v1/gifs"),
         .fields =
             {{"username", "runner"}, {"file", gif, true}, {"api_key", key}, {"tags", "a, b"}},
         .multipart = true},
    };
    // One request is answered before the next is sent, which is why received[0] to received[2]
    // below line up with the array.
    for (const HttpRequest& request : requests) {
        const HttpResponse answer = Fetch(request);
        EXPECT_FALSE(answer.failed) << answer.error;
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "{}");
    }

    const std::vector<LoopbackServer::Received> received = server.Requests();
    ASSERT_EQ(received.size(), 3u);
    // Collects all values under the name, so ElementsAre with one value also catches a header that
    // was sent twice.
    const auto header = [](const LoopbackServer::Received& request, const std::string& name) {
        std::vector<std::string> values;
        for (auto [at, end] = request.headers.equal_range(name); at != end; ++at) {
            values.push_back(at->second);
        }
        return values;
    };
    // libcurl can add "Expect: 100-continue" to a POST of its own accord and then hold the body
    // back until the server replies or a delay runs out.
    for (const auto& request : received) EXPECT_THAT(header(request, "Expect"), IsEmpty());

    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/prod/klomb-ind?checker=MISSIONS");
    EXPECT_THAT(header(received[0], "x-api-key"), ElementsAre(key));
    EXPECT_EQ(received[0].body, "");

    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].target, "/prod/klomb-ind");
    EXPECT_THAT(header(received[1], "x-api-key"), ElementsAre(key));
    EXPECT_THAT(header(received[1], "Content-Type"),
                ElementsAre("application/x-www-form-urlencoded"));
    // Names and values are percent-encoded and the fields keep their order. The space becomes %20
    // and not a plus sign, the ampersand becomes %26 so that it cannot split the field, and the
    // two UTF-8 bytes c3 a9 are encoded one by one.
    EXPECT_EQ(received[1].body, "installID=a%20b%26c&deviceID=%C3%A9%3D1&score=1234");

    EXPECT_EQ(received[2].target, "/v1/gifs");
    // The third request sets no headers, so a key found here would be left over from the request
    // before it.
    EXPECT_THAT(header(received[2], "x-api-key"), IsEmpty());
    EXPECT_THAT(header(received[2], "Content-Type"),
                ElementsAre(testing::StartsWith("multipart/form-data; boundary=")));
    // The file part, too, arrives without a file name or content type, and its 12 bytes come
    // through unchanged, the NUL included.
    EXPECT_THAT(received[2].parts,
                ElementsAre(Part("username", "", "", "runner"), Part("file", "", "", gif),
                            Part("api_key", "", "", key), Part("tags", "", "", "a, b")));
}

TEST_F(CurlHttpClientTest, FailsWithoutWaitingLongAndFollowsNoRedirect) {
    server.On("/broken", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("oops", "text/plain");
    });
    server.On("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/elsewhere");
    });
    server.On("/elsewhere", [](const httplib::Request&, httplib::Response&) {});
    server.On("/stall", [this](const httplib::Request&, httplib::Response&) { server.Stall(5); });
    server.On("/cut", [](const httplib::Request&, httplib::Response& response) {
        // Promises 100 bytes and delivers 7. The client has to notice the shortfall and fail, not
        // hand over the 7 bytes as a complete body.
        response.set_content_provider(100, "text/plain",
                                      [](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write("not all", 7);
                                          return false;  // and the connection closes
                                      });
    });
    server.On("/huge", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1001, 'x'), "text/plain");
    });
    server.On("/endless", [](const httplib::Request&, httplib::Response& response) {
        // A chunked answer announces no length, so the limit can only be applied to what has
        // arrived: the first 600 bytes fit, the second 600 make 1200 and end the request.
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            sink.write(std::string(600, 'x').data(), 600);
            return true;
        });
    });
    // A port that is bound and never listens refuses every connection.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The port was left at 0 for bind, so the system chose a free one. This call reads it back, in
    // network byte order, hence the ntohs below.
    ASSERT_EQ(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const std::string refusing = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));

    struct Case {
        std::string url;
        bool failed;
        long status;
        std::string_view text;  ///< in the error or, if it did not fail, the body
    };
    // An error status or a redirect is still an answer, so 500 and 302 count as not failed. The
    // host 127.0.0.1.example.com begins like the loopback address but is another machine, which a
    // comparison of prefixes would miss. "onnect" fits the word with a capital or a small c.
    const Case cases[] = {
        {server.Url("/broken"), false, 500, "oops"},
        {server.Url("/moved"), false, 302, ""},
        {refusing, true, 0, "onnect"},
        {server.Url("/stall"), true, 0, "timed out"},
        {server.Url("/cut"), true, 0, ""},
        {server.Url("/huge"), true, 0, "over 1000 bytes"},
        {server.Url("/endless"), true, 0, "over 1000 bytes"},
        {"http://example.com/", true, 0, "only https leaves this machine"},
        {"http://127.0.0.1.example.com/", true, 0, "only https leaves this machine"},
        {"ftp://127.0.0.1/", true, 0, "only http and https"},
        {"file:///index.html", true, 0, "only http and https"},
        {"no address at all", true, 0, "not a URL"},
    };
    for (const Case& each : cases) {
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse answer = Fetch({.url = each.url, .headers = {{"x-api-key", kKey}}});
        // One second leaves room above the 300 ms limit but would expose a client that sits out
        // the 2 s allowed for connecting.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << each.url;
        EXPECT_EQ(answer.failed, each.failed) << each.url << ": " << answer.error;
        EXPECT_FALSE(answer.failed && answer.error.empty()) << each.url;
        EXPECT_THAT(each.failed ? answer.error : answer.body, HasSubstr(each.text)) << each.url;
        if (!each.failed) {
            EXPECT_EQ(answer.status, each.status) << each.url;
        }
    }
    // Held until the cases are done, since a freed port could be taken by another program that
    // does accept connections.
    close(socket);
    for (const auto& request : server.Requests()) EXPECT_NE(request.target, "/elsewhere");
}

TEST_F(CurlHttpClientTest, TrustsNoCertificateThatNobodyVouchesFor) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so no
    // authority stands behind it. The signature covers the fields set so far, so signing has to
    // come last.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_sign(certificate, key, EVP_sha256());
    LoopbackServer secure(std::make_unique<httplib::SSLServer>(certificate, key));
    // OpenSSL counts references, and the server's context took its own when it was built, so these
    // two can be given up here.
    X509_free(certificate);
    EVP_PKEY_free(key);
    secure.On("/", [](const httplib::Request&, httplib::Response&) {});

    const HttpResponse answer = Fetch({.url = fmt::format("https://127.0.0.1:{}/", secure.Port()),
                                       .headers = {{"x-api-key", kKey}}});
    EXPECT_TRUE(answer.failed);
    EXPECT_THAT(answer.error, HasSubstr("certificate"));
    // The handshake fails before the request is written, so the header with the key never reaches
    // the server.
    EXPECT_THAT(secure.Requests(), IsEmpty());
}

TEST_F(CurlHttpClientTest, AnswersOnlyDuringPollAndNeverACancelledRequest) {
    std::vector<std::string> answered;
    const auto note = [&](const std::string& word) {
        return [&answered, word](const HttpResponse&) { answered.push_back(word); };
    };
    // This address is turned down by the client's own rules, so the order of the answers depends
    // on Send, Cancel and Poll and not on a network.
    const HttpRequest refused{.url = "http://example.com/"};
    HttpClient::Id second = 0;
    // Captures second by reference, since its id is not known until the next Send. That works
    // because the callback does not run before Poll.
    client.Send(refused, [&](const HttpResponse&) {
        answered.push_back("first");
        client.Cancel(second);
        client.Send(refused, note("sent by first"));
    });
    second = client.Send(refused, note("second"));
    client.Send(refused, note("third"));
    client.Cancel(client.Send(refused, note("cancelled at once")));
    EXPECT_THAT(answered, IsEmpty());

    client.Poll();
    // Cancelling from inside a callback reaches a request that was due in the same Poll, so
    // "second" is missing. What that callback sent waits for the next Poll.
    EXPECT_THAT(answered, ElementsAre("first", "third"));
    client.Poll();
    EXPECT_THAT(answered, ElementsAre("first", "third", "sent by first"));
    client.Cancel(second);  // long finished: nothing happens
    client.Cancel(12345);
}

TEST_F(CurlHttpClientTest, CancelsARequestUnderWay) {
    server.On("/stall", [this](const httplib::Request&, httplib::Response&) { server.Stall(5); });
    bool called = false;
    const HttpClient::Id id =
        client.Send({.url = server.Url("/stall")}, [&](const HttpResponse&) { called = true; });
    // Waits until the server has seen the request, so that Cancel meets a transfer in progress and
    // not one still to be started.
    for (const auto end = std::chrono::steady_clock::now() + 5s; server.Requests().empty();) {
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "the request never came";
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    client.Cancel(id);  // it would time out in the frames that follow
    // Thirty frames of 16 ms take at least 480 ms, past the 300 ms limit, so a request that was
    // still alive would call back with its timeout in this loop.
    for (int frame = 0; frame < 30; ++frame) {
        client.Poll();
        std::this_thread::sleep_for(16ms);
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace klomb
