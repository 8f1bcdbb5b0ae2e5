#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>

#include "platform/http_client.h"

namespace klomb {

/// The network through libcurl, moved on by `Poll` with no thread of its own. It refuses plain
/// http to any host but this machine, so that no key travels in the clear; checks the
/// certificate of every https host; follows no redirect (a 3xx is answered as it came); and
/// gives up on an answer that is too slow or too large. Nothing it logs names a header, a field
/// or a key.
class CurlHttpClient final : public HttpClient {
public:
    struct Limits {
        std::chrono::milliseconds connect{10'000};  ///< to reach the host
        std::chrono::milliseconds whole{60'000};    ///< from the start to the last byte
        size_t answerBytes = 1 << 20;               ///< the largest body taken
    };

    CurlHttpClient();
    explicit CurlHttpClient(Limits limits);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    /// Only GET and POST; any other method, a GET with fields or a refused address fails, and
    /// that answer too waits for the next `Poll`.
    Id Send(HttpRequest request, Answer answer) override;
    void Cancel(Id id) override;
    void Poll() override;

private:
    struct Transfer;
    struct Ended {
        Id id;
        Answer answer;
        HttpResponse response;
    };

    void Start(Transfer& transfer, const HttpRequest& request);
    void Fail(Id id, Answer answer, std::string error);
    /// Takes the transfer out of the multi handle and queues its answer.
    void End(Transfer& transfer, int code);

    Limits _limits;
    void* _multi;  ///< the CURLM, kept out of this header
    Id _lastId = 0;
    std::map<Id, std::unique_ptr<Transfer>> _running;
    std::deque<Ended> _ended;      ///< answered at the next `Poll`, in the order they ended
    std::deque<Ended> _answering;  ///< those of the `Poll` under way
};

}  // namespace klomb
