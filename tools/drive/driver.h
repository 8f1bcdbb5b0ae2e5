#pragma once

#include <iosfwd>

#include "app/app.h"
#include "drive/frame_stats.h"
#include "engine/graphics/pixels.h"
#include "game/core/game_event.h"
#include "platform/temp_folder.h"

namespace klomb {

class Renderer;
class Window;

/// Plays the real game from a script, at 1/60 s a frame unless told otherwise and as fast as it
/// can. It needs no display, and no OpenGL until something is drawn. Every failure is a
/// `std::runtime_error`.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    struct Event {
        double seconds;  ///< since the launch
        std::string name;
        std::string payload;
    };

    /// With no data folder in `options`, a temporary one serves. Events and answers go to `out`.
    Driver(Options options, std::ostream& out);
    ~Driver();

    /// Quits the game if it is running, and starts it: its first frame is the next.
    void Launch();
    /// The same with an empty scene, for the caller to fill.
    void LaunchEmpty();

    /// Runs one command a line; see docs/tools.md. A failure names `source` and the line.
    void Run(std::istream& script, std::string_view source);
    /// With no name, reads standard input.
    void RunFile(const std::filesystem::path& script);
    void Step();
    void Wait(float seconds);
    /// Runs frames until the event fires. One that fired since the last `Wait` or `Until` counts,
    /// so that a script can wait for what a tap sets off at once.
    void Until(std::string_view event, float seconds);
    /// Runs one frame and returns its picture.
    Pixels Shoot(glm::ivec2 size = kDesignSize);

    /// For the next launch.
    Options& LaunchOptions() { return _options; }
    App& GetApp() { return *_app; }
    Scene& GetScene() { return _app->GetScene(); }
    std::ostream& Out() { return _out; }
    FrameStats& Stats() { return _stats; }
    /// For the script's own whims, which leave the game's draws alone.
    Random& Rng() { return _random; }
    /// Since the launch.
    double Seconds() const { return _seconds; }
    /// All since the launch.
    const std::vector<Event>& Events() const { return _events; }

    /// Game seconds in each frame.
    float frameSeconds = kFrame;
    bool drawsEveryFrame = false;
    bool printsEvents = true;
    /// Runs before each frame.
    std::function<void()> pilot;
    /// What `shot` does with its word; at first, saves a picture under that name.
    std::function<void(const std::string&)> onShot;

private:
    void Frame(std::optional<glm::ivec2> drawnSize, bool still = false);

    Options _options;
    std::ostream& _out;
    std::optional<TempFolder> _tempFolder;
    Random _random;
    FrameStats _stats;
    double _seconds = 0;
    std::vector<Event> _events;
    size_t _firstFreshEvent = 0;  ///< where `Until` begins to look
    EventObserver _observer;
    std::unique_ptr<App> _app;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace klomb
