#pragma once

#include "base/random.h"

namespace klomb {

class Scene;

/// Runs the scene's emitters on a random stream of their own, so that a puff more or less never
/// changes what the rules draw.
class ParticleSystem {
public:
    explicit ParticleSystem(Scene& scene);

    void Update();

private:
    Scene& _scene;
    Random _random;
};

}  // namespace klomb
