/*
 * Starts SDL, opens the window with its context and turns SDL's events into game input. The
 * constructor goes step by step, and `Close` undoes as much as was reached, whether a step failed
 * or the window is destroyed. `Poll` drains the event queue through `Handle`, which feeds the
 * `InputFeed` and updates `_status`; that status lasts between calls. Pointer positions pass
 * through the same `Letterbox` that shapes the window at the start.
 */
#include "platform/window.h"

#include <malloc.h>

#include <SDL.h>
#include <fmt/format.h>

namespace klomb {
namespace {

constexpr const char* kTitle = "Klomb";
constexpr float kDesktopShare = 0.9f;  // leaves room for the title bar

// By place on the keyboard, so that the steering keys sit together in every layout.
std::optional<Key> Meaning(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return Key::Right;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return Key::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return Key::Down;
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Confirm;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_G: return Key::Develop;
        default: return std::nullopt;
    }
}

glm::ivec2 SizeThatFitsDesktop() {
    // These bounds stand if SDL cannot tell the real ones. They leave 1152 by 648 after the share
    // is taken, so the 9:16 box is about 365 by 648, before the cap at the design size.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const glm::ivec4 box = Letterbox(Vec2(desktop.w, desktop.h) * kDesktopShare);
    return glm::min(glm::ivec2(box.z, box.w), glm::ivec2(kDesignSize));
}

void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        // The first accelerometer that opens ends the search, and one that fails to open is passed
        // over. Its readings then arrive as `SDL_SENSORUPDATE` events, and `SDL_Quit` closes it.
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
    }
}

/// A software renderer takes and frees megabytes every frame. If they went back to the system
/// each time, page faults would double the frame time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // The heap now shrinks only when more than 256 MiB lie free at its top. Blocks below 32 MiB
    // come from that heap, not from mappings of their own, which would go back to the system on
    // being freed.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

/// With no display to be found, SDL falls back to a driver that shows nothing.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // A driver chosen through the environment counts as a display even if it is "offscreen", so a
    // visible window can be run on purpose without a screen.
    return driver && (SDL_getenv("SDL_VIDEODRIVER") || std::string_view(driver) != "offscreen");
}

}  // namespace

glm::ivec4 Letterbox(glm::ivec2 surface) {
    const Vec2 room = Vec2(surface) / kDesignSize;
    // The tighter direction sets the scale: a surface of 1000 by 1600 gives a box of 900 by 1600
    // at x 50, y 0. The lower limit of 1 keeps `ToDesign` from dividing by zero when the surface
    // has no size.
    const glm::ivec2 size = glm::max(glm::round(kDesignSize * std::min(room.x, room.y)), 1.0f);
    return {(surface - size) / 2, size};
}

Window::Window(Mode mode) {
    const auto require = [this](bool ok, std::string_view problem) {
        if (ok) return;
        // The reason is copied before `Close` shuts SDL down. `Close` has to be called by hand,
        // because a constructor that throws does not run the destructor.
        const std::string reason = *SDL_GetError() ? fmt::format(" ({})", SDL_GetError()) : "";
        Close();
        throw std::runtime_error(fmt::format("{}{}", problem, reason));
    };
    KeepFreedMemory();
    const bool visible = mode == Mode::Visible;
    if (!visible) {
        // The driver is picked during `SDL_Init`, so the hint must come first. Override priority
        // makes it win over an `SDL_VIDEODRIVER` set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "cannot open a window");
    // A start that succeeds may leave behind the error of a driver tried on the way, and `require`
    // would add it to a later message as the reason.
    SDL_ClearError();
    require(!visible || HasDisplay(), "cannot open a window: there is no display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const glm::ivec2 size = visible ? SizeThatFitsDesktop() : glm::ivec2(kDesignSize);
    const Uint32 look =
        visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_OPENGL | look);
    // If the window failed, `_context` stays null, so the one check below covers both steps.
    if (_window) _context = SDL_GL_CreateContext(_window);
    require(_context,
            "Klomb needs OpenGL ES 3, which this machine's graphics driver does not offer. "
            "Installing or updating Mesa usually helps");
    if (!visible) return;

    SDL_SetWindowMinimumSize(_window, 180, 320);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or a held steering key may bring up an accent picker
    OpenAccelerometer();
}

Window::~Window() {
    Close();
}

void Window::Close() {
    // The context goes before the window it was made for. Both may still be null when the
    // constructor gives up early.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

const Window::Status& Window::Poll(InputFeed& feed) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, feed);
    return _status;
}

// SDL reports the first finger as the mouse, and releases all keys when the focus goes.
void Window::Handle(const SDL_Event& event, InputFeed& feed) {
    switch (event.type) {
        case SDL_QUIT: _status.closing = true; break;
        case SDL_MOUSEMOTION: feed.MovePointer(ToDesign(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The pointer moves first, so that a touch begins at the place of the click and not
            // where the pointer was last seen.
            feed.MovePointer(ToDesign(event.button.x, event.button.y));
            feed.SetTouch(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: feed.Scroll(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = Meaning(event.key.keysym.scancode)) {
                // Erasing first keeps a repeated key-down from entering the key twice. With A and
                // the left arrow both held, letting go of A leaves the arrow in the list, so
                // `Key::Left` stays down.
                std::erase(_heldKeys, event.key.keysym.scancode);
                if (event.type == SDL_KEYDOWN) _heldKeys.push_back(event.key.keysym.scancode);
                feed.SetKey(*key, std::ranges::count(_heldKeys, key, Meaning) > 0);
            }
            break;
        case SDL_SENSORUPDATE: {
            const float* push = event.sensor.data;  // the force that holds the device up
            // A device lying on its back reports about +9.8 on z, which becomes about -1: the pull
            // of gravity, in units of g.
            feed.SetAcceleration(Vec3(push[0], push[1], push[2]) / -SDL_STANDARD_GRAVITY);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: _status.focused = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: _status.focused = false; break;
            }
            // The flags are read afresh on any window event, so no pairing of minimise and restore
            // events is needed. A hidden window counts as minimised.
            _status.minimised =
                SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
            break;
    }
}

Vec2 Window::ToDesign(int x, int y) const {
    // Mouse events come in window points, which can differ from the pixels of `Size` on a
    // high-density display. In a window of 1000 by 1600 points, x 500 gives (500 - 50) / 900, half
    // the design width, and x 5 gives -0.05 of it: places beside the box fall outside the design
    // area.
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    const Vec4 box = Letterbox(points);
    return (Vec2(x, y) - Vec2(box.x, box.y)) / Vec2(box.z, box.w) * kDesignSize;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    return pixels;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Window::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool Window::CopyText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace klomb
