/*
 * Owns the running game and moves it on one frame at a time as a script asks. Stepping, waiting,
 * awaiting an event and taking a picture all end in one private function that runs the pilot,
 * advances the clock, then simulates and perhaps draws. Events fired on the way are stored with
 * that clock's time, and a cursor into the list marks those that a wait has already passed.
 */
#include "drive/driver.h"

#include <chrono>
#include <fstream>
#include <iostream>

#include <fmt/ostream.h>

#include "base/text.h"
#include "drive/commands.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace klomb {
namespace {

class Stopwatch {
public:
    float Milliseconds() const {
        return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - _start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

// The driver's random numbers start from the seed with its bits flipped, so they repeat with the
// seed without starting from the same value.
Driver::Driver(Options options, std::ostream& out)
    : _options(std::move(options)),
      _out(out),
      _random(~_options.seed),
      _observer([this](std::string_view name, const std::string& payload) {
          _events.push_back({_seconds, std::string(name), payload});
          if (!printsEvents) return;
          fmt::print(_out, "{:.3f} {}{}{}\n", _seconds, name, payload.empty() ? "" : " ", payload);
      }) {
    // The folder lasts as long as the driver, so a relaunch finds the data of the launch before.
    if (_options.dataFolder.empty()) _options.dataFolder = _tempFolder.emplace().Path();
    onShot = [this](const std::string& file) {
        if (!Shoot().SavePng(file)) throw std::runtime_error("cannot write " + file);
    };
}

// Defined here because destroying the window and renderer needs their complete types, which the
// header only declares.
Driver::~Driver() = default;

void Driver::Launch() {
    LaunchEmpty();
    _app->Boot();
}

void Driver::LaunchEmpty() {
    // The renderer was made from the old game's scene, so it goes first; both are gone before the
    // next game is built.
    _renderer.reset();
    _app.reset();
    _events.clear();
    _firstFreshEvent = 0;
    _seconds = 0;
    _app = std::make_unique<App>(_options);
    Device& device = GetScene().Service<Device>();
    device.opener = [this](const std::string& url) {
        fmt::print(_out, "open {}\n", url);
        return true;
    };
    device.copier = [this](const std::string& text) {
        fmt::print(_out, "copy {}\n", ReplaceAll(text, "\n", " "));
        return true;
    };
}

void Driver::Run(std::istream& script, std::string_view source) {
    int number = 0;
    for (std::string line; std::getline(script, line); _out.flush()) {
        ++number;
        try {
            RunCommand(*this, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}: {}", source, number, Trim(line), error.what()));
        }
    }
}

void Driver::RunFile(const std::filesystem::path& script) {
    if (script.empty()) return Run(std::cin, "input");
    std::ifstream file(script);
    // Opening a directory as a stream can succeed on Linux, hence the second test.
    if (!file || is_directory(script)) throw std::runtime_error("cannot read " + script.string());
    Run(file, script.string());
}

void Driver::Step() {
    Frame(drawsEveryFrame ? std::optional<glm::ivec2>(kDesignSize) : std::nullopt);
}

void Driver::Wait(float seconds) {
    // Rounded to whole frames: at 1/60 s, 0.5 s is 30 frames and 0.005 s is none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) Step();
    _firstFreshEvent = _events.size();
}

void Driver::Until(std::string_view event, float seconds) {
    if (std::ranges::count(EventObserver::EventNames(), event) == 0) {
        throw std::runtime_error("there is no such event");
    }
    for (long frames = std::lround(seconds / frameSeconds);; --frames) {
        while (_firstFreshEvent < _events.size()) {
            // The cursor moves past the match and all before it, so awaiting the same event again
            // needs another firing.
            if (_events[_firstFreshEvent++].name == event) return;
        }
        if (frames <= 0) throw std::runtime_error(fmt::format("not fired in {} s", seconds));
        Step();
    }
}

Pixels Driver::Shoot(glm::ivec2 size) {
    Frame(size, /*still=*/true);
    return _renderer->Screenshot();
}

void Driver::Frame(std::optional<glm::ivec2> drawnSize, bool still) {
    if (drawnSize && !_window) _window = std::make_unique<Window>(Window::Mode::Hidden);
    if (drawnSize && !_renderer) _renderer = std::make_unique<Renderer>(GetScene());
    if (pilot) pilot();
    // Advanced before the game's frame, so an event in the first frame is stamped 1/60 s and not
    // 0.
    _seconds += frameSeconds;
    const Stopwatch frame;
    float drawingMs = 0;
    _app->Frame(frameSeconds, [&] {
        if (!drawnSize) return;
        const Stopwatch drawing;
        // As the window does, the last frame is waited for only once this one is simulated.
        _renderer->Finish();
        still ? _renderer->DrawStill(*drawnSize) : _renderer->Draw(*drawnSize);
        drawingMs = drawing.Milliseconds();
    });
    const float frameMs = frame.Milliseconds();
    // Simulation is what remains of the frame without the drawing: 10 ms with 4 ms of drawing
    // counts as 6.
    _stats.Add(frameMs - drawingMs, frameMs, drawnSize ? _renderer->Triangles() : 0);
}

}  // namespace klomb
