#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Emitter;
class TrailRenderer;

/// Lets a clip event give the emitter beside it one large burst in each cycle.
class ParticlesTimedEmission final : public Component {
public:
    float timeToEmit = 0.5f;  ///< seconds into the cycle

    static void Describe(Schema<ParticlesTimedEmission>& schema);
    void Start() override;

    void Go();
    /// Clips may call it; the burst stays.
    void Stop() {}

private:
    Ref<Emitter> _particles;
};

/// Draws a trail over the ordinary see-through things.
class TrailRendererOrder final : public Component {
public:
    Ref<TrailRenderer> trail;
    int SortingOrderNumber = 2;

    static void Describe(Schema<TrailRendererOrder>& schema);
    void Start() override;
};

}  // namespace klomb
