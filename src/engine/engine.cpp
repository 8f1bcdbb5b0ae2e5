/*
 * Owns the scene and its systems and runs them in a fixed order each frame. Input and starts come
 * first, then physics, updates, animation and late updates, and after those the particles, audio
 * and interface layout that follow from the result. Drawing happens last, before the frame is
 * closed.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/navigation_agent.h"
#include "engine/animation/path_animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/content/registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/renderers.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "platform/input.h"

namespace klomb {

// Content that names one of these classes fails in `Registry::Lookup` until this has run.
void RegisterEngine(Registry& registry) {
    registry.Add<MeshRenderer, Camera, Light, AmbientLight>();

    RegisterPhysics(registry);

    registry.Add<Animator, PathAnimator, NavigationAgent>();

    registry.Add<Emitter, SpriteRenderer, LineRenderer, TrailRenderer>();

    registry.Add<AudioListener, AudioSource>();

    RegisterUi(registry);
}

struct Engine::Systems {
    Systems(Content& content, uint64_t seed) : scene(content, seed) {
        scene.Provide(graphics);
        scene.Provide(idleHands);
        scene.Provide(ui);
    }

    // Members are built in this order and destroyed in reverse. The scene must come before the
    // systems that take a reference to it.
    Input idleHands;  ///< until somebody provides the real input
    Graphics graphics;
    Scene scene;
    ParticleSystem particles{scene};
    Physics physics{scene};
    Audio audio{scene};
    Ui ui{scene};
};

Engine::Engine(Content& content, uint64_t seed)
    : _systems(std::make_unique<Systems>(content, seed)) {}

Engine::~Engine() {
    // Components say goodbye to the systems, so they go first.
    _systems->scene.Clear();
}

Scene& Engine::GetScene() {
    return _systems->scene;
}

void Engine::Frame(float realSeconds, const std::function<void()>& draw) {
    Scene& scene = _systems->scene;
    scene.BeginFrame(realSeconds);
    // The input is asked for anew each frame, so one provided later takes over from `idleHands`.
    _systems->ui.HandleInput(scene.Service<Input>());

    scene.RunStarts();
    _systems->physics.Run();

    scene.RunUpdates();
    Animator::AnimateAll(scene);

    // Late updates run after the animators and so can build on what those have set in this frame.
    scene.RunLateUpdates();
    _systems->particles.Update();
    _systems->audio.Update();

    _systems->ui.LayOut();

    if (draw) draw();
    scene.EndFrame();
}

}  // namespace klomb
