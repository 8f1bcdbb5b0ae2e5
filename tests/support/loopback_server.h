#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace klomb {

/// A real HTTP server on this machine, on a port of its own, for as long as it lives. It keeps
/// every request as it came, the parts of a multipart form in their order.
class LoopbackServer {
public:
    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string content;
    };
    struct Received {
        std::string method;
        std::string target;  ///< path and query, as sent
        httplib::Headers headers;
        std::string body;         ///< empty for a multipart form
        std::vector<Part> parts;  ///< a multipart form's
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Serves plain http, or whatever `server` serves.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = {})
        : _server(server ? std::move(server) : std::make_unique<httplib::Server>()) {
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        _closing = true;
        _server->stop();
        _thread.join();
    }

    std::string Url(std::string_view target) const {
        return fmt::format("http://127.0.0.1:{}{}", _port, target);
    }
    int Port() const { return _port; }

    /// Answers every GET and POST to `path` (a pattern) with `handler`, after keeping it.
    void On(const std::string& path, const Handler& handler) {
        _server->Get(path,
                     [this, handler](const httplib::Request& request, httplib::Response& response) {
                         Keep({request.method, request.target, request.headers, request.body, {}});
                         handler(request, response);
                     });
        _server->Post(
            path, [this, handler](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
                Received received{request.method, request.target, request.headers, {}, {}};
                if (request.is_multipart_form_data()) {
                    read(
                        [&](const httplib::MultipartFormData& part) {
                            received.parts.push_back(
                                {part.name, part.filename, part.content_type, part.content});
                            return true;
                        },
                        [&](const char* data, size_t size) {
                            received.parts.back().content.append(data, size);
                            return true;
                        });
                } else {
                    read([&](const char* data, size_t size) {
                        received.body.append(data, size);
                        return true;
                    });
                }
                Keep(std::move(received));
                handler(request, response);
            });
    }

    /// Holds the answer back until `seconds` have passed or the server closes.
    void Stall(double seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!_closing && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::vector<Received> Requests() const {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Keep(Received received) {
        const std::lock_guard lock(_mutex);
        _requests.push_back(std::move(received));
    }

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _closing = false;
    mutable std::mutex _mutex;
    std::vector<Received> _requests;
};

}  // namespace klomb
