/*
 * Holds the state, the request builders and the sharing of the game's network client; the
 * sequences that wait for answers are started from here. LOAD_1_CLOUD runs `Load`, which claims
 * the instance, copies the service settings and starts the boot sequence. Scores and replays then
 * go out when other code calls `SendScore` or `UploadFile`. An upload's answer comes back through
 * `ShareURL`, which tells the GIF controller and opens the share sheet. The status and the last
 * error are single fields shared by the requests.
 */
#include "game/online/cloud_controller.h"

#include <fmt/format.h>

#include "base/log.h"
#include "game/core/events.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/online/gif_controller.h"
#include "game/online/leader_board_controller.h"
#include "game/online/native_share.h"
#include "platform/services.h"

namespace klomb {
namespace {

constexpr std::string_view kUploadUser = "fenwarp12";

}  // namespace

void CloudController::Describe(Schema<CloudController>& schema) {
    using Self = CloudController;
    schema.Field("getMissions", &Self::getMissions);
    schema.Field("getZedrikScore", &Self::getZedrikScore);
    schema.Field("isTesting", &Self::isTesting);
    schema.Field("m_Tags", &Self::m_Tags);
    schema.Field("postDebug", &Self::postDebug);
    schema.Field("shareText", &Self::shareText);
    schema.Field("shareSubject", &Self::shareSubject);
    schema.Required("m_MissionController", &Self::m_MissionController);
    schema.Required("m_LeaderboardController", &Self::m_LeaderboardController);
    schema.Required("m_GifController", &Self::m_GifController);
}

CloudController* Cloud() {
    return CloudController::Instance().Get();
}

void CloudController::Subscribe() {
    Listen(Events::LOAD_1_CLOUD, this, &CloudController::Load);
}

void CloudController::OnDestroy() {
    // A duplicate that `Load` turned away also passes through here, and must not clear the
    // instance that the first one holds.
    if (instance.Get() == this) instance = {};
}

void CloudController::Load() {
    // A duplicate leaves before it reads the settings or starts a boot, so the questions are not
    // asked twice.
    if (instance && instance.Get() != this) return Owner().Destroy();
    instance = this;
    if (const Services* services = GetScene().FindService<Services>()) {
        m_URL = services->cloud.url;
        m_APIKey = services->cloud.apiKey;
        m_GiphyProdKey = services->gifHost.apiKey;
        m_GiphyTestKey = services->gifHost.testKey;
        _uploadUrl = services->gifHost.uploadUrl;
        _publicHost = services->gifHost.publicHost;
    }
    // Must come before the boot sequence: its requests call `Initialize`, which logs an error in
    // any state but Ready.
    Ready();
    // The missions load on the next stage; with an endpoint to ask, they wait for its answer.
    if (IsOnline() && getMissions) m_MissionController->overrideWithTextMissions = false;
    StartSequence("Boot", Boot());
}

HttpClient* CloudController::Network() const {
    return GetScene().FindService<HttpClient>();
}

bool CloudController::IsOnline() const {
    return !m_URL.empty() && Network();
}

void CloudController::SendScore(std::string p_installID, std::string p_deviceID,
                                std::string p_score, std::string p_type) {
    // A score sent while offline is dropped, not queued for later.
    if (!IsOnline()) return;
    // The null flag means that nobody waits for this request to finish.
    StartSequence("Request", Request(PostScoreToAWS(std::move(p_installID), std::move(p_deviceID),
                                                    std::move(p_score), std::move(p_type)),
                                     nullptr));
}

void CloudController::UploadFile(std::string p_filePath, Site p_site, ShareType p_share) {
    // Copied here before the path is moved into the upload below.
    m_UploadFile = p_filePath;
    m_Site = p_site;
    m_ShareType = p_share;
    switch (p_site) {
        case Site::GIPHY: return StartSequence("Upload", Upload(std::move(p_filePath)));
        case Site::IMGUR: return;
        default: return LogInfo("Not Implemented yet.");
    }
}

void CloudController::Cancel() {
    // The requests go with their sequences.
    StopSequences();
    // A stopped request never reaches the `Ready` at its own end, so the status would stay at
    // Processing without this.
    Ready();
}

void CloudController::Share(const std::string& url) {
    Owner().Get<NativeShare>()->Share(shareText, m_UploadFile, url, shareSubject);
}

void CloudController::ShareURL(const std::string& p_url) {
    // The GIF controller hears of the answer first, then the share sheet opens.
    m_GifController->UploadFinished();
    Share(p_url);
}

void CloudController::ReShareURL() {
    // Tests the file and not the link, because a replay kept on this machine has an empty link and
    // can still be shared.
    if (m_UploadFile.empty()) return LogInfo("No replay has been shared yet");
    Share(m_ShareURL);
}

void CloudController::Reset() {
    Ready();
    // `Ready` alone keeps the text of the last error; it is cleared only here.
    m_ErrorCode.clear();
}

void CloudController::Initialize() {
    if (m_Status != Status::Ready) {
        LogError("Cannot Initialize Controller unless it's in a ready state.");
    }
    m_Status = Status::Initializing;
}

void CloudController::Process() {
    if (m_Status != Status::Initializing) LogError("Cannot start a process unless initializing.");
    m_Status = Status::Processing;
}

void CloudController::Error(std::string p_error) {
    // `postDebug` silences just the log line; the event and the status change happen either way.
    if (postDebug) LogError(p_error);
    Events::AWS_CONNECTION_STATUS.FireEvent(false);
    m_Status = Status::Error;
    m_ErrorCode = std::move(p_error);
}

HttpRequest CloudController::MissionsRequest() const {
    return {.url = m_URL + "?checker=MISSIONS", .headers = {{"x-api-key", m_APIKey}}};
}

HttpRequest CloudController::ZedrikScoreRequest() const {
    return {.url = m_URL + "?checker=ZEDRIK-SCORE", .headers = {{"x-api-key", m_APIKey}}};
}

HttpRequest CloudController::PostScoreToAWS(std::string p_installID, std::string p_deviceID,
                                            std::string p_score, std::string p_type) const {
    return {.method = "POST",
            .url = m_URL,
            .headers = {{"x-api-key", m_APIKey}},
            .fields = {{"installID", std::move(p_installID)},
                       {"deviceID", std::move(p_deviceID)},
                       {"score", std::move(p_score)},
                       {"type", std::move(p_type)}}};
}

HttpRequest CloudController::UploadRequest(std::string bytes) const {
    // The replay's bytes are marked raw and the form is multipart, unlike the score's plain
    // fields. `bytes` is taken by value and moved on, which spares a second copy of a large file.
    return {.method = "POST",
            .url = _uploadUrl,
            .fields = {{"username", std::string(kUploadUser)},
                       {"file", std::move(bytes), /*rawBytes=*/true},
                       {"api_key", isTesting ? m_GiphyTestKey : m_GiphyProdKey},
                       {"tags", m_Tags}},
            .multipart = true};
}

}  // namespace klomb
