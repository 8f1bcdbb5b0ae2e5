#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "platform/input_feed.h"

struct SDL_Window;
union SDL_Event;

namespace klomb {

/// The game's window, whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    enum class Mode { Visible, Hidden };  ///< a hidden window needs no display

    struct Status {
        bool focused = true;
        bool minimised = false;
        bool closing = false;
    };

    /// Throws `std::runtime_error` with an explanation for the player.
    explicit Window(Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Passes on what the player did since the last call.
    const Status& Poll(InputFeed& feed);
    /// The drawing surface in pixels.
    glm::ivec2 Size() const;
    void Present();
    void KeepAwake(bool awake);

    static bool OpenUrl(const std::string& url);
    static bool CopyText(const std::string& text);

private:
    void Close();
    void Handle(const SDL_Event& event, InputFeed& feed);
    Vec2 ToDesign(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Status _status;
    std::vector<int> _heldKeys;  ///< scancodes: several keys share a meaning
};

/// The largest centred 9:16 part of a surface: x, y, width and height.
glm::ivec4 Letterbox(glm::ivec2 surface);

}  // namespace klomb
