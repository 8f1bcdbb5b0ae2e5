/*
 * Adjusts how objects are sorted, drawn and kept active when they come into play. Sorting is
 * applied at creation, and the particle limit and the hiding at start. The timed helper instead
 * schedules its `Disable` method by name at every enabling.
 */
#include "game/core/helpers/visibility_helpers.h"

#include "engine/particles/emitter.h"
#include "engine/particles/renderers.h"

namespace klomb {
namespace {

constexpr int kObjectLayers = 32;

}  // namespace

void SetSorting::Describe(Schema<SetSorting>& schema) {
    schema.Field("sprite", &SetSorting::sprite);
    schema.Field("item", &SetSorting::item);
    schema.Field("line", &SetSorting::line);
    schema.Field("sortingName", &SetSorting::sortingName);
    schema.Field("sortingOrder", &SetSorting::sortingOrder);
}

void SetSorting::Validate(const Json& where, const Reader&) const {
    // Without an item the number is only a drawing order, so any value passes.
    if (item && (sortingOrder < 0 || sortingOrder >= kObjectLayers)) {
        where.Fail("with an item, sortingOrder is a layer from 0 to 31");
    }
}

void SetSorting::OnCreate() {
    // Either reference may be empty; the other is still sorted.
    for (Drawable* drawable : std::array<Drawable*, 2>{sprite.Get(), line.Get()}) {
        if (!drawable) continue;
        drawable->sortingLayer = sortingName;
        drawable->sortingOrder = sortingOrder;
    }
    if (item) item->layer = sortingOrder;
}

void AndroidParticleLimiter::Describe(Schema<AndroidParticleLimiter>& schema) {
    schema.Field("_particleSystem", &AndroidParticleLimiter::_particleSystem);
    schema.Field("maxParticles", &AndroidParticleLimiter::maxParticles);
    schema.Field("disableColliders", &AndroidParticleLimiter::disableColliders);
}

void AndroidParticleLimiter::Start() {
    if (!_particleSystem) _particleSystem = Owner().Get<Emitter>();
    _particleSystem->maxParticles = maxParticles;
    // Only ever turns collisions off; when the flag is false the emitter keeps its own setting.
    if (disableColliders) _particleSystem->collisions = false;
}

void DiasbleAtStart::Describe(Schema<DiasbleAtStart>& schema) {
    schema.Field("disableType", &DiasbleAtStart::disableType);
    schema.Field("delayTime", &DiasbleAtStart::delayTime);
    // This name has to match the one that `OnEnable` passes to `CallAfter`.
    schema.Method("Disable", &DiasbleAtStart::Disable);
}

// A deactivated object can be enabled again, which starts the delay anew; a destroyed one is gone.
void DiasbleAtStart::Disable() {
    if (disableType == DisableType::Destroy) {
        Owner().Destroy();
    } else {
        Owner().SetActive(false);
    }
}

void HideAtStart::Start() {
    // Needs a drawable on the same object.
    Owner().Get<Drawable>()->SetEnabled(false);
}

}  // namespace klomb
