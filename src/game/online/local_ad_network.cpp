#include "game/online/local_ad_network.h"

#include <cmath>

#include "base/log.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/input.h"

namespace klomb {

void LocalAdNetwork::Describe(Schema<LocalAdNetwork>& schema) {
    schema.Field("seconds", &LocalAdNetwork::seconds);
    schema.Required("set", &LocalAdNetwork::set);
    schema.Required("camera", &LocalAdNetwork::camera);
    schema.Required("screen", &LocalAdNetwork::screen);
    schema.Required("picture", &LocalAdNetwork::picture);
    schema.Required("countdown", &LocalAdNetwork::countdown);
    schema.Required("countdownRing", &LocalAdNetwork::countdownRing);
    schema.Required("timerBadge", &LocalAdNetwork::timerBadge);
    schema.Required("endCard", &LocalAdNetwork::endCard);
    schema.Method("Close", &LocalAdNetwork::Close);
}

// There is no network to name the game to, and a token is never written anywhere.
void LocalAdNetwork::Start(const std::string& /*appId*/, const std::string& /*token*/) {
    LogInfo("Ads: the office's own commercial stands in for an ad network");
}

void LocalAdNetwork::Request(AdFormat format) {
    // Only rewarded videos are made here.
    StartSequence(Answer(format, format == AdFormat::RewardedVideo));
}

Sequence LocalAdNetwork::Answer(AdFormat format, bool available) {
    co_await NextFrame();
    if (!_listener) co_return;
    if (available) {
        _listener->OnAdAvailable(format);
    } else {
        _listener->OnAdUnavailable(format);
    }
}

void LocalAdNetwork::Show(AdFormat format) {
    if (format != AdFormat::RewardedVideo || _playing) return;
    _playing = true;
    _elapsed = 0;
    // Drawn at three quarters of the screen's size, which the picture scales up unnoticed.
    _film = RenderTexture::Create(540, 960);
    camera->target = _film;
    picture->texture = _film;
    set->SetActive(true);
    screen->SetActive(true);
    timerBadge->SetActive(true);
    endCard->SetActive(false);
    ShowRemaining();
    StartSequence(AnnounceStart());
}

Sequence LocalAdNetwork::AnnounceStart() {
    co_await NextFrame();
    if (_listener && _playing) _listener->OnAdStarted(AdFormat::RewardedVideo);
}

void LocalAdNetwork::Update() {
    if (!_playing) return;
    // The back key closes the commercial, as a phone's does, and goes no further: the screen
    // behind it must not close unseen.
    if (std::exchange(Service<Input>().keys[static_cast<int>(Key::Back)].pressed, false)) {
        return Close();
    }
    if (_elapsed >= seconds) return;
    _elapsed += Time().realDelta;
    if (_elapsed < seconds) return ShowRemaining();
    timerBadge->SetActive(false);
    endCard->SetActive(true);
}

void LocalAdNetwork::LateUpdate() {
    if (_playing) camera->Render();
}

void LocalAdNetwork::ShowRemaining() {
    const float left = std::max(seconds - _elapsed, 0.0f);
    countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    countdownRing->fill = seconds > 0 ? left / seconds : 0;
}

void LocalAdNetwork::Close() {
    if (!std::exchange(_playing, false)) return;
    set->SetActive(false);
    screen->SetActive(false);
    picture->texture = nullptr;
    camera->target = nullptr;
    _film = nullptr;
    const bool whole = _elapsed >= seconds;
    if (_listener) {
        _listener->OnAdFinished(AdFormat::RewardedVideo, whole ? "completed" : "closed",
                                whole ? "CLOSE_FINISHED" : "CLOSE_ABORTED");
    }
}

}  // namespace klomb
