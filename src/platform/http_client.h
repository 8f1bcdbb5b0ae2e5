#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace klomb {

/// One part of a form: text, or raw bytes sent with no file name or content type.
struct FormField {
    std::string name;
    std::string value;
    bool rawBytes = false;
};

/// One request. A GET has no fields; a POST sends its fields URL-encoded, or as a multipart form
/// when `multipart` is set. Fields and headers go out in their order here.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<FormField> fields;
    bool multipart = false;
};

/// What came back. A transport failure (refused, timed out, too large, a refused address) sets
/// `failed` and `error`, and then the status and body mean nothing.
struct HttpResponse {
    bool failed = false;
    std::string error;
    long status = 0;
    std::string body;
};

/// The game's only way onto the network. Requests run beside the game; their answers come on the
/// main thread during `Poll`, never from inside `Send`.
class HttpClient {
public:
    using Id = uint64_t;
    using Answer = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// Starts the request; `answer` is called exactly once, unless the request is cancelled.
    virtual Id Send(HttpRequest request, Answer answer) = 0;
    /// Drops the request; its answer is never called. An unknown or finished id does nothing.
    virtual void Cancel(Id id) = 0;
    /// Moves the transfers on and calls the answers of those that ended. Called once a frame.
    virtual void Poll() = 0;
};

}  // namespace klomb
