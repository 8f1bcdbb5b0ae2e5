/*
 * Runs a rewarded video from request to result. AD_BEGIN leads to RequestVideoAd, which shows the
 * loading panel, mutes the music and asks the network; the network then calls back through the
 * OnAd methods. An available video is shown at once, and its end is announced with AD_END and
 * counted in the saved data. A failure on the way there ends in ShowError.
 */
#include "game/online/ad_controller.h"

#include <fmt/format.h>

#include "base/log.h"
#include "game/core/background_music.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/online/local_ad_network.h"
#include "platform/device.h"
#include "platform/services.h"

namespace klomb {

void AdController::Describe(Schema<AdController>& schema) {
    schema.Field("adLoadingPanel", &AdController::adLoadingPanel);
    schema.Field("adErrorPanel", &AdController::adErrorPanel);
    schema.Field("bgMusic", &AdController::bgMusic);
    schema.Field("localNetwork", &AdController::localNetwork);
    schema.Method("RequestVideoAd", &AdController::RequestVideoAd);
}

void AdController::OnEnable() {
    Listen(Events::AD_BEGIN, this, &AdController::RequestVideoAd);
    if (AdNetwork* network = Network()) network->SetListener(this);
}

void AdController::OnDisable() {
    // The network holds a plain pointer to this listener, so it is taken back while the controller
    // is disabled.
    if (AdNetwork* network = Network()) network->SetListener(nullptr);
}

void AdController::Start() {
    // CheckDoubleGemsAd uses this without a test, so it must not be called before Start.
    _gemsController = GetScene().Find<GemsController>(objects::kGemsPanel);
    InitializeAdNetwork();
}

// A network registered as a service wins over the local one. The result can be null, and each
// caller tests for that.
AdNetwork* AdController::Network() const {
    if (AdNetwork* network = GetScene().FindService<AdNetwork>()) return network;
    return localNetwork.Get();
}

void AdController::InitializeAdNetwork() {
    AdNetwork* network = Network();
    if (!network) return LogWarning("No ad network: videos cannot be shown");
    // Without a services file the identifiers are empty, and only the local network plays.
    const Services* services = GetScene().FindService<Services>();
    const Services::Ads ids = services ? services->ads : Services::Ads{};
    const bool android = Service<Device>().platform == PlatformKind::Android;
    network->Start(android ? ids.androidAppId : ids.otherAppId,
                   android ? ids.androidToken : ids.otherToken);
}

void AdController::RequestVideoAd() {
    if (adLoadingPanel) adLoadingPanel->SetActive(true);
    if (bgMusic) bgMusic->MuteMusic();
    AdNetwork* network = Network();
    // Takes the same way out as a refused request, which hides the loading panel again and brings
    // the music back.
    if (!network) return OnAdUnavailable(AdFormat::RewardedVideo);
    network->Request(AdFormat::RewardedVideo);
}

// A round without gems draws nothing, so it leaves the game's random draws as they were.
bool AdController::CheckDoubleGemsAd() {
    if (_gemsController->GetCurrentRoundGems() <= 0) return false;
    // With a chance of 0.25, a draw of 0.2 offers the video and a draw of 0.25 does not.
    return Rng().Value() < Tuning().postgameAdChance;
}

void AdController::OnAdAvailable(AdFormat format) {
    if (format != AdFormat::RewardedVideo) return;
    // Set before Show, because a network that starts the video within that call clears the flag in
    // OnAdStarted.
    rewardedVideoAd = true;
    if (AdNetwork* network = Network()) network->Show(format);
}

void AdController::OnAdUnavailable(AdFormat format) {
    if (format != AdFormat::RewardedVideo) return;
    rewardedVideoAd = false;
    ShowError();
}

// No format comes with this error, so unlike the other callbacks it cannot pass over other kinds
// of ad.
void AdController::OnAdRequestError(const std::string& description) {
    LogWarning("OnRequestError: " + description);
    rewardedVideoAd = false;
    ShowError();
}

void AdController::ShowError() {
    if (adLoadingPanel) adLoadingPanel->SetActive(false);
    if (adErrorPanel) adErrorPanel->SetActive(true);
    // Undoes the mute from RequestVideoAd, since no OnAdFinished follows a video that never began.
    if (bgMusic) bgMusic->UnmuteMusic();
}

void AdController::OnAdStarted(AdFormat format) {
    if (format != AdFormat::RewardedVideo) return;
    if (adLoadingPanel) adLoadingPanel->SetActive(false);
    if (adErrorPanel) adErrorPanel->SetActive(false);
    rewardedVideoAd = false;
}

void AdController::OnAdFinished(AdFormat format, const std::string& status,
                                const std::string& message) {
    // The panels and the music are restored before the format is looked at, so this happens for
    // every kind of ad.
    rewardedVideoAd = false;
    if (adLoadingPanel) adLoadingPanel->SetActive(false);
    if (adErrorPanel) adErrorPanel->SetActive(false);
    if (bgMusic) bgMusic->UnmuteMusic();
    if (format != AdFormat::RewardedVideo) return;
    LogInfo(fmt::format("rewarded video closed with result: {}and message: {}", status, message));
    // Without a message there is no result to report: no AD_END is fired and no counter changes.
    if (message.empty()) return;

    // Each counter is bumped after the placements have had their say.
    const auto answer = [this](bool rewarded, int counter) {
        Events::AD_END.FireEvent(rewarded, _currentAdSource);
        Store().SaveAdInstance(counter);
    };
    // Only a video watched to its end is rewarded. "CLOSE_ABORTED" fires AD_END with false and
    // counts as skipped; a message that matches none of the three does nothing.
    if (message == "CLOSE_FINISHED") {
        answer(true, SaveDataController::kAdWatched);
    } else if (message == "CLOSE_ABORTED") {
        answer(false, SaveDataController::kAdSkipped);
    } else if (message == "ERROR") {
        answer(false, SaveDataController::kAdFailed);
    }
}

}  // namespace klomb
