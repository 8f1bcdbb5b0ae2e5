/*
 * Answers reach the exchange through a state block that the request's callback co-owns, and
 * destruction cancels a request only while that block is not marked done.
 */
#include "game/online/http_exchange.h"

namespace klomb {

HttpExchange::HttpExchange(HttpClient& client, HttpRequest request) : _client(&client) {
    _id = client.Send(std::move(request), [state = _state](const HttpResponse& response) {
        state->response = response;
        state->done = true;
    });
}

HttpExchange::HttpExchange(HttpResponse answer) {
    _state->response = std::move(answer);
    _state->done = true;
}

HttpExchange::~HttpExchange() {
    if (_client && !_state->done) _client->Cancel(_id);
}

}  // namespace klomb
