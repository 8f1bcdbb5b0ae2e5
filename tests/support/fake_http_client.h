#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/http_client.h"

namespace klomb {

/// A network that answers only when the test says so, and, like the real one, only in `Poll`.
class FakeHttpClient final : public HttpClient {
public:
    struct Sent {
        Id id = 0;
        HttpRequest request;
        bool cancelled = false;
    };

    std::vector<Sent> sent;  ///< every request, in the order sent

    Id Send(HttpRequest request, Answer answer) override {
        const Id id = std::ssize(sent) + 1;
        sent.push_back({id, std::move(request)});
        _open.emplace(id, std::move(answer));
        return id;
    }
    void Cancel(Id id) override {
        if (_open.erase(id)) sent.at(id - 1).cancelled = true;
    }
    /// Delivers the replies given since the last poll, in their order.
    void Poll() override {
        for (auto& [id, response] : std::exchange(_replies, {})) {
            const auto open = _open.find(id);
            if (open == _open.end()) continue;
            const Answer answer = std::move(open->second);
            _open.erase(open);
            answer(response);
        }
    }

    /// The answer to the request at that place in `sent`, delivered at the next poll.
    void Reply(size_t index, HttpResponse response) {
        _replies.emplace_back(sent.at(index).id, std::move(response));
    }
    /// Sent, and neither answered nor cancelled.
    bool IsOpen(size_t index) const { return _open.contains(sent.at(index).id); }

private:
    std::map<Id, Answer> _open;
    std::vector<std::pair<Id, HttpResponse>> _replies;
};

}  // namespace klomb
