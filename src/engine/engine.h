#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace klomb {

class Registry;

/// Makes the engine's own components known to content.
void RegisterEngine(Registry& registry);

/// The scene with the systems that work on it. It needs no screen and no sound card.
class Engine {
public:
    Engine(Content& content, uint64_t seed);
    ~Engine();

    Scene& GetScene();

    /// Runs one frame. `draw`, if there is one, is called when the scene is ready to be seen.
    void Frame(float realSeconds, const std::function<void()>& draw = {});

private:
    struct Systems;

    std::unique_ptr<Systems> _systems;
};

}  // namespace klomb
