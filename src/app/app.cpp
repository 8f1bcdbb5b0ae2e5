/*
 * Assembles one launch and drives it. The constructor registers the component types and gives the
 * scene its services, Boot loads scene 0 on another thread, and each Frame feeds input, time and
 * network answers in before the engine steps, then commits preferences after it. Changes of
 * presence and the quit reach the scene's AppListeners by broadcast.
 */
#include "app/app.h"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/app_listener.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "platform/services_file.h"

namespace klomb {

App::App(const Options& options)
    : _services(ServicesFile::Load(options.servicesFile, options.dataFolder)),
      _preferences(options.dataFolder),
      _games(options.dataFolder),
      _analytics(options.dataFolder,
                 [this] {
                     // Read at each call, so the stamp follows the device's clock; `_device` is
                     // declared before `_analytics` and therefore outlives it.
                     const LocalTime now = _device.Now();
                     return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.date.year,
                                        now.date.month, now.date.day, now.hour, now.minute,
                                        now.second);
                 }),
      _content(options.contentFolder),
      _engine(_content, options.seed) {
    _device.dataFolder = options.dataFolder;
    if (options.date) _device.SetDate(*options.date);

    RegisterEngine(_content.Types());
    RegisterGame(_content.Types());
    _noticeTemplate = _content.Load<Template>("ui/notice");

    Scene& scene = GetScene();
    scene.Provide(_device);
    scene.Provide(_preferences);
    // The explicit type files the service under its interface, where deduction would pick
    // `LocalGamesService`.
    scene.Provide<GamesService>(_games);
    scene.Provide(_services);
    scene.Provide<HttpClient>(_http);
    scene.Provide<Analytics>(_analytics);
    scene.Provide(_input);
}

App::~App() {
    // Unlike get(), wait() does not rethrow a loading error, which must not leave a destructor.
    if (_booting.valid()) _booting.wait();
    SetPresence(false, _paused);
    GetScene().Broadcast<AppListener>([](AppListener& listener) { listener.OnQuit(); });
    GetScene().Clear();
}

void App::Boot() {
    _booting = std::async(std::launch::async, [this] { GetScene().LoadScene(0); });
}

void App::Frame(float seconds, const std::function<void()>& draw) {
    // get() empties the future, so only the first frame after Boot waits here.
    if (_booting.valid()) _booting.get();
    _feed.Advance(_input, seconds);
    _device.PassTime(seconds);
    _http.Poll();  // answers arrive before the components' updates
    _engine.Frame(seconds, draw);
    _preferences.Commit();
    KeepNoticeUp();
}

// The card goes with each change of scene, so it is put back until the player has closed it.
void App::KeepNoticeUp() {
    if (_noticeRead || _preferences.Notice().empty()) return;
    if (!_noticeCard) {
        _noticeCard = GetScene().Spawn(_noticeTemplate);
        _noticeCard->Find("#Message")->Get<Text>()->text = _preferences.Notice();
    }
    // An inactive card counts as closed, and the flag then stops it from being spawned again
    // during this launch.
    _noticeRead = !_noticeCard->IsActive();
}

// Pausing takes the focus away first, and resuming gives it back last. From focused and running,
// (true, true) announces OnFocus(false), then OnPause(true).
void App::SetPresence(bool focused, bool paused) {
    const auto announce = [this](bool& state, bool value, void (AppListener::*notice)(bool)) {
        // The state is stored before the broadcast, and an unchanged value stays silent, so this
        // can be called every frame.
        if (std::exchange(state, value) == value) return;
        GetScene().Broadcast<AppListener>([&](AppListener& each) { (each.*notice)(value); });
        _preferences.Commit();
    };
    if (!paused) announce(_paused, false, &AppListener::OnPause);
    announce(_focused, focused && !paused, &AppListener::OnFocus);
    if (paused) announce(_paused, true, &AppListener::OnPause);
}

}  // namespace klomb
