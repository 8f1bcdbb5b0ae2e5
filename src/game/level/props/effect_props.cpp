/*
 * Adjusts effects from the scene: a trail gets its layer and order at the start, while a burst is
 * set up only when `Go` is called, which needs the emitter found in `Start`.
 */
#include "game/level/props/effect_props.h"

#include "engine/particles/emitter.h"
#include "engine/particles/renderers.h"

namespace klomb {
namespace {

constexpr int kTimedBurstSize = 250;

}  // namespace

void ParticlesTimedEmission::Describe(Schema<ParticlesTimedEmission>& schema) {
    schema.Field("timeToEmit", &ParticlesTimedEmission::timeToEmit);
    schema.Method("Go", &ParticlesTimedEmission::Go);
    schema.Method("Stop", &ParticlesTimedEmission::Stop);
}

void ParticlesTimedEmission::Start() {
    _particles = Owner().Get<Emitter>();
}

void ParticlesTimedEmission::Go() {
    // Replaces the whole list of bursts, so calling it again does not add up: there is still one
    // burst of 250 particles.
    _particles->bursts = {{timeToEmit, kTimedBurstSize}};
}

void TrailRendererOrder::Describe(Schema<TrailRendererOrder>& schema) {
    schema.Required("trail", &TrailRendererOrder::trail);
    schema.Field("SortingOrderNumber", &TrailRendererOrder::SortingOrderNumber);
}

void TrailRendererOrder::Start() {
    trail->sortingLayer = "Particle FX";
    trail->sortingOrder = SortingOrderNumber;
}

}  // namespace klomb
