/*
 * Makes HTTP requests through one libcurl multi handle. `Send` checks a request and starts it, and
 * `Poll` has to be called again and again to move the transfers on and give out the answers. A
 * refused request and a finished one both wait in `_ended`, so `Send` never calls an answer
 * itself. `_running` owns each transfer by id until `End` or `Cancel` takes it off the multi
 * handle and frees it. Nothing here takes a lock, so the calls must not overlap across threads.
 */
#include "platform/curl_http_client.h"

#include <arpa/inet.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/log.h"
#include "platform/device.h"

namespace klomb {
namespace {

// An IPv4 address counts when its first byte is 127: in host order 0x7F000001 >> 24 is 127. Other
// names are not resolved, so one that happens to lead to this machine is not loopback.
bool IsLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    const std::string text(host);
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// A part the URL lacks comes back empty. The text belongs to curl, so it is copied and then given
// back with `curl_free`.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
    std::string copy(text);
    curl_free(text);
    return copy;
}

/// Why a request to `url` may not go, or nothing. Only the scheme and the host are named, as a
/// query may carry what nobody should read in a log.
std::optional<std::string> Refusal(CURLU* url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    const std::string host = UrlPart(url, CURLUPART_HOST);
    if (scheme == "https" || (scheme == "http" && IsLoopback(host))) return std::nullopt;
    if (scheme == "http")
        return fmt::format("http://{} refused: only https leaves this machine", host);
    return fmt::format("{}://{} refused: only http and https", scheme, host);
}

// A line break inside a header would end it early and turn the rest into another header.
bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

}  // namespace

// One request under way, with the curl objects it needs. Curl keeps raw pointers to it and to its
// error buffer, so it is never copied and stays at one heap address.
struct CurlHttpClient::Transfer {
    Transfer(Id id, Answer answer, size_t answerBytes)
        : id(id), answer(std::move(answer)), answerBytes(answerBytes) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    Id id;
    Answer answer;
    size_t answerBytes;
    CURL* easy = curl_easy_init();
    CURLU* url = curl_url();
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    std::string body;
    // Tells `End` that `Receive` stopped the transfer on purpose, which curl itself reports as a
    // plain write error.
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the form, the headers and the URL.
    // These calls accept null, so a transfer that was refused before it started is freed the same
    // way.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_mime_free(form);
        curl_slist_free_all(headers);
        curl_url_cleanup(url);
    }

    // Curl calls this for each piece of the body. With a limit of 10 and 8 bytes held, a piece of
    // 2 is kept, while a piece of 3 makes 11 and ends the transfer.
    static size_t Receive(char* data, size_t size, size_t count, void* user) {
        Transfer& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.answerBytes) {
            transfer.tooLarge = true;
            return 0;  // less than was offered ends the transfer
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    std::string Escape(const std::string& text) const {
        char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
        std::string copy(escaped);
        curl_free(escaped);
        return copy;
    }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Limits{}) {}

CurlHttpClient::CurlHttpClient(Limits limits) : _limits(limits) {
    // Being static, this runs once for the process; later clients reuse its result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi) throw std::runtime_error("libcurl cannot start");
}

// Handles must leave the multi handle before they are cleaned up. Answers still outstanding are
// dropped without being called.
CurlHttpClient::~CurlHttpClient() {
    for (const auto& [id, transfer] : _running) curl_multi_remove_handle(_multi, transfer->easy);
    _running.clear();
    curl_multi_cleanup(_multi);
}

// The id is taken before the checks, so a refused request has one too: its failure arrives at a
// `Poll` and can be cancelled until then.
HttpClient::Id CurlHttpClient::Send(HttpRequest request, Answer answer) {
    const Id id = ++_lastId;
    auto transfer = std::make_unique<Transfer>(id, std::move(answer), _limits.answerBytes);
    if (!transfer->easy || !transfer->url) {
        Fail(id, std::move(transfer->answer), "libcurl cannot make a request");
        return id;
    }
    // With no flags set, curl turns down a URL without a scheme instead of guessing one.
    if (curl_url_set(transfer->url, CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) {
        Fail(id, std::move(transfer->answer), "not a URL");
        return id;
    }
    if (std::optional<std::string> refusal = Refusal(transfer->url)) {
        LogWarning(*refusal);
        Fail(id, std::move(transfer->answer), std::move(*refusal));
        return id;
    }
    if (request.method != "GET" && request.method != "POST") {
        Fail(id, std::move(transfer->answer), "only GET and POST are made");
        return id;
    }
    if (request.method == "GET" && !request.fields.empty()) {
        Fail(id, std::move(transfer->answer), "a GET sends no fields");
        return id;
    }
    const auto badHeader = [](const auto& header) {
        return header.first.empty() || HoldsLineBreak(header.first) ||
               HoldsLineBreak(header.second);
    };
    if (std::ranges::any_of(request.headers, badHeader)) {
        Fail(id, std::move(transfer->answer), "a header is empty or holds a line break");
        return id;
    }
    Start(*transfer, request);
    // Only the owning pointer moves, so the addresses `Start` gave to curl stay good.
    _running.emplace(id, std::move(transfer));
    return id;
}

void CurlHttpClient::Start(Transfer& transfer, const HttpRequest& request) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_CURLU, transfer.url);  // the very URL that was checked
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is handed back as the answer, since its target has not been through `Refusal`.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, as those would touch the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_limits.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.whole.count()));
    // This stops an answer whose announced length is too big; one that announces none is caught by
    // `Receive`.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limits.answerBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT,
                     fmt::format("Klomb/{}", Device::AppVersion()).c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Lets `Poll` get from a finished easy handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    // A proxy would stand between the game and this machine.
    if (IsLoopback(UrlPart(transfer.url, CURLUPART_HOST)))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");

    for (const auto& [name, value] : request.headers) {
        // "Name;" is curl's way of sending a header with no value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    // Without this curl waits for a go-ahead before a large body, which some hosts never give.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    // Curl does not copy this list, so it is freed only with the transfer.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.multipart) {
        // Text and raw bytes alike go with no file name or content type; the part's length is
        // the value's, so raw bytes may hold any byte.
        transfer.form = curl_mime_init(easy);
        for (const FormField& field : request.fields) {
            // Curl copies the name and the value, so the request may go once `Send` returns.
            curl_mimepart* part = curl_mime_addpart(transfer.form);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.form);
    } else {
        // Fields a = "1" and b = "x y" give a=1&b=x%20y. Even an empty field adds its "=", so the
        // body is empty only before the first one.
        std::string body;
        for (const FormField& field : request.fields) {
            if (!body.empty()) body += '&';
            body += transfer.Escape(field.name) + '=' + transfer.Escape(field.value);
        }
        // The size has to be set before the copy, as curl uses it to know how many bytes to take.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    curl_multi_add_handle(_multi, easy);
}

void CurlHttpClient::Fail(Id id, Answer answer, std::string error) {
    _ended.push_back({id, std::move(answer), {.failed = true, .error = std::move(error)}});
}

// The size limit is tested first, so that its own message wins over curl's write error. A 404 or
// 500 is still an answer: curl reports it as OK and the caller reads the status.
void CurlHttpClient::End(Transfer& transfer, int code) {
    HttpResponse response;
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response = {.failed = true,
                    .error = fmt::format("the answer is over {} bytes", _limits.answerBytes)};
    } else if (code != CURLE_OK) {
        const char* error =
            transfer.error[0] ? transfer.error : curl_easy_strerror(static_cast<CURLcode>(code));
        response = {.failed = true, .error = error};
    } else {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
    }
    curl_multi_remove_handle(_multi, transfer.easy);
    _ended.push_back({transfer.id, std::move(transfer.answer), std::move(response)});
    // This destroys the transfer, so nothing may use it afterwards.
    _running.erase(transfer.id);
}

// The id may be running, ended or about to be answered, so all three places are searched. An
// unknown or already answered id changes nothing.
void CurlHttpClient::Cancel(Id id) {
    if (const auto found = _running.find(id); found != _running.end()) {
        curl_multi_remove_handle(_multi, found->second->easy);
        _running.erase(found);
    }
    const auto isIt = [id](const Ended& ended) { return ended.id == id; };
    std::erase_if(_ended, isIt);
    std::erase_if(_answering, isIt);
}

void CurlHttpClient::Poll() {
    if (!_running.empty()) {
        int running = 0;
        // Does what can be done now without waiting for the network.
        curl_multi_perform(_multi, &running);
        int waiting = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &waiting)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because the message does not outlive the handle's
            // removal in `End`.
            End(*transfer, message->data.result);
        }
    }
    // An answer may send or cancel: what it sends is answered at the next Poll, and what it
    // cancels among those still waiting here is never answered.
    std::ranges::move(_ended, std::back_inserter(_answering));
    _ended.clear();
    while (!_answering.empty()) {
        // Taken off the queue before the call, so an answer that cancels ids, even its own, cannot
        // destroy the entry being run.
        Ended ended = std::move(_answering.front());
        _answering.pop_front();
        ended.answer(ended.response);
    }
}

}  // namespace klomb
