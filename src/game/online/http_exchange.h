#pragma once

#include <memory>

#include "platform/http_client.h"

namespace klomb {

/// One request that a sequence waits for. It lives in the sequence, so a sequence that is stopped
/// takes its request down with it: no answer comes after that.
class HttpExchange {
public:
    /// Sends the request.
    HttpExchange(HttpClient& client, HttpRequest request);
    /// Answered already, by something on this machine.
    explicit HttpExchange(HttpResponse answer);
    /// Cancels the request if it has not been answered.
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    bool IsDone() const { return _state->done; }
    /// Meaningful once done.
    const HttpResponse& Response() const { return _state->response; }

private:
    struct State {
        bool done = false;
        HttpResponse response;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
    HttpClient* _client = nullptr;
    HttpClient::Id _id = 0;
};

}  // namespace klomb
