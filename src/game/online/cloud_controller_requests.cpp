// The sequences that wait for the network: the boot's two questions, any one request to the
// endpoint, and the upload of a replay.

#include <fstream>

#include <fmt/format.h>

#include "base/log.h"
#include "game/online/cloud_controller.h"
#include "game/online/http_exchange.h"
#include "platform/device.h"

namespace klomb {
namespace {

/// A replay is a few megabytes; anything far beyond is not one.
constexpr std::uintmax_t kMostReplayBytes = 64u << 20;

// Gives the whole file or nothing. The size is checked before the buffer is made, so a file above
// 64 x 1,048,576 = 67,108,864 bytes is refused without being loaded, and a file that has shrunk
// since fails the read.
std::optional<std::string> ReadReplay(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMostReplayBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace

// Both the upload that stores a replay and the walker that looks up its path come through here, so
// they agree on the folder.
LocalGifHost CloudController::KeptReplays() const {
    return LocalGifHost(Service<Device>().dataFolder / "Gifs" / "Saved");
}

Sequence CloudController::Boot() {
    co_await NextFrame();
    if (!IsOnline()) co_return;
    // One question at a time: the record is asked for once the missions have their answer.
    if (getMissions) {
        // Shared by both sequences, so it stays valid whichever ends first. The request sets it
        // after a failure as well, so a failed missions request does not hold back the record.
        auto finished = std::make_shared<bool>(false);
        StartSequence("Request", Request(MissionsRequest(), finished));
        while (!*finished) co_await NextFrame();
    }
    if (getZedrikScore) StartSequence("Request", Request(ZedrikScoreRequest(), nullptr));
}

Sequence CloudController::Request(HttpRequest request, std::shared_ptr<bool> finished) {
    if (postDebug) LogInfo("Setting up API request");
    Initialize();
    if (postDebug) LogInfo("Sending request");
    Process();
    // Lives in the sequence's own frame, so stopping the sequence destroys the exchange with it.
    const HttpExchange exchange(*Network(), std::move(request));
    while (!exchange.IsDone()) co_await NextFrame();

    const HttpResponse& response = exchange.Response();
    if (response.failed) {
        Error(response.error);
    } else {
        if (postDebug) LogInfo(response.body);
        // An answer with another status, such as 404, is passed over: it is not walked and does
        // not count as a transport error.
        if (response.status == 200) WalkAnswer(response.body, /*isUpload=*/false);
    }
    if (postDebug) LogInfo("Request made complete!");
    // Follows a failure too, so Status::Error is replaced at once and `m_ErrorCode` is what
    // remains to be read.
    Ready();
    // Set last, so the boot goes on only after the answer has been walked.
    if (finished) *finished = true;
}

Sequence CloudController::Upload(std::string path) {
    m_UploadFile = path;
    if (postDebug) LogInfo(fmt::format("Sending '{}' to GIPHY", path));
    std::optional<std::string> bytes = ReadReplay(path);
    co_await NextFrame();

    HttpClient* network = Network();
    // Must be settled before the answer is walked, since `TakeUploadId` reads it to choose between
    // a path on this machine and a public link.
    _keptHere = _uploadUrl.empty() || !network;
    std::unique_ptr<HttpExchange> exchange;
    // An unreadable file, a local copy and a real upload all become an exchange, so one path below
    // handles the three.
    if (!bytes) {
        exchange = std::make_unique<HttpExchange>(
            HttpResponse{.failed = true, .error = "the replay cannot be read"});
    } else if (_keptHere) {
        exchange = std::make_unique<HttpExchange>(
            KeptReplays().Keep(std::filesystem::path(path).filename(), *bytes));
    } else {
        exchange = std::make_unique<HttpExchange>(*network, UploadRequest(std::move(*bytes)));
    }
    while (!exchange->IsDone()) co_await NextFrame();

    const HttpResponse& response = exchange->Response();
    if (response.failed) {
        if (postDebug) LogInfo(fmt::format("Upload failed: {}", response.error));
        co_return;
    }
    if (postDebug) LogInfo(fmt::format("{} : {}", response.status, response.body));
    if (response.status == 200) WalkAnswer(response.body, /*isUpload=*/true);
    if (postDebug) LogInfo("Form upload complete!");
}

}  // namespace klomb
