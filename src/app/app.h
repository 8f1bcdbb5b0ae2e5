#pragma once

#include <future>

#include "app/options.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "platform/curl_http_client.h"
#include "platform/input_feed.h"
#include "platform/local_analytics.h"
#include "platform/local_games_service.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace klomb {

/// One launch: the platform's services, the engine and the game put together. It has no window
/// and no clock of its own, so the player's loop, the driver and the tests all run the same thing.
class App {
public:
    /// The scene is empty until one is loaded. Throws if the data folder cannot be used.
    explicit App(const Options& options);
    /// Quits as a phone does: the focus goes first.
    ~App();

    Scene& GetScene() { return _engine.GetScene(); }
    InputFeed& Feed() { return _feed; }

    /// Starts loading and checking the content on a thread of its own, so that a window can open
    /// meanwhile; nothing may touch the content until the next frame, which waits for it, begins
    /// the game and throws what the loading threw.
    void Boot();
    /// `draw`, if there is one, is called when the scene is ready to be seen.
    void Frame(float seconds, const std::function<void()>& draw = {});
    /// Tells the components, if anything has changed.
    void SetPresence(bool focused, bool paused);

private:
    void KeepNoticeUp();

    Device _device;
    Services _services;
    CurlHttpClient _http;  // outlives the scene, whose components may cancel as they go
    Preferences _preferences;
    LocalGamesService _games;
    LocalAnalytics _analytics;
    InputFeed _feed;
    Input _input;
    Content _content;
    Engine _engine;
    Asset<Template> _noticeTemplate;
    Ref<Object> _noticeCard;
    bool _noticeRead = false;
    bool _focused = true;
    bool _paused = false;
    std::future<void> _booting;
};

}  // namespace klomb
