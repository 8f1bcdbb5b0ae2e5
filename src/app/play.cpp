/*
 * Runs the visible game: content loads in the background while the window, renderer and speakers
 * open, then each round paces, polls, announces presence and steps the App.
 */
#include "app/play.h"

#include "app/app.h"
#include "app/frame_pacer.h"
#include "engine/audio/audio.h"
#include "engine/audio/speakers.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace klomb {

void Play(const Options& options) {
    // Declared first, so it is destroyed last: its quit broadcast runs after the renderer and
    // window are gone.
    App app(options);
    app.Boot();
    Scene& scene = app.GetScene();
    Device& device = scene.Service<Device>();
    device.opener = Window::OpenUrl;
    device.copier = Window::CopyText;

    Window window(Window::Mode::Visible);
    Renderer renderer(scene);
    Audio& audio = scene.Service<Audio>();
    audio.Connect(Speakers::OpenDevice());
    for (FramePacer pacer;;) {
        // The cap is read every round, so a change takes effect at the next wait.
        const float seconds = pacer.Wait(device.frameCap);
        const Window::Status& status = window.Poll(app.Feed());
        if (status.closing) return;
        app.SetPresence(status.focused, status.minimised);
        window.KeepAwake(device.keepAwake && !status.minimised);
        audio.SetPaused(status.minimised);
        // The wait above has already used up this round's time, so the game does not catch up when
        // the window returns.
        if (status.minimised) continue;

        const glm::ivec4 viewport = Letterbox(window.Size());
        app.Frame(seconds, [&] {
            // The frame drawn last time round is shown only now, after this one's simulation: a
            // software renderer's threads go on drawing it meanwhile.
            window.Present();
            renderer.Draw({viewport.z, viewport.w});
            renderer.Present(viewport);
        });
    }
}

}  // namespace klomb
