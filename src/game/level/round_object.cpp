/*
 * Removes, hides or shifts objects as a run moves on. `RoundObject` polls its position in a
 * sequence begun when it is enabled, while `DespawnObject` polls by a repeating call begun in
 * `Start`; both also listen for the round reset. Being left behind means having a smaller z than
 * the despawn boundary, and if that object is not found, nothing counts as left behind.
 */
#include "game/level/round_object.h"

#include "engine/graphics/drawable.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"

namespace klomb {
namespace {

constexpr float kCheckInterval = 0.2f;
constexpr float kLowestY = -100;

}  // namespace

void RoundObject::Describe(Schema<RoundObject>& schema) {
    schema.Field("despawnOnRoundReset", &RoundObject::despawnOnRoundReset);
    schema.Field("despawnOnDespawnLineCross", &RoundObject::despawnOnDespawnLineCross);
    schema.Field("despawnOnLowerOOB", &RoundObject::despawnOnLowerOOB);
    schema.Field("shiftWithCoordinateReset", &RoundObject::shiftWithCoordinateReset);
    schema.Field("deactivateOnDespawnLineCross", &RoundObject::deactivateOnDespawnLineCross);
}

void RoundObject::OnEnable() {
    if (despawnOnDespawnLineCross || despawnOnLowerOOB) StartSequence(CheckForDespawn());
    Listen(Events::ROUND_RESET, this, &RoundObject::OnRoundReset);
    Listen(Events::COORDINATE_RESET, this, &RoundObject::OnCoordinateReset);
}

Sequence RoundObject::CheckForDespawn() {
    // Looked up once for the whole sequence, so a boundary that appears later is not noticed.
    const Ref<Object> line = GetScene().Find(objects::kDespawnBoundary);
    while (true) {
        // Waits until the frame's updates are done, so that positions are not compared halfway
        // through them.
        co_await EndOfFrame();
        const Vec3 position = Owner().Position();
        const bool behind = line && position.z < line->Position().z;
        // Destroying takes precedence over deactivating. With the boundary at z 50, an object at
        // 49 is behind and one at 50 is not; a fall counts below y -100, wherever the boundary is.
        if ((behind && despawnOnDespawnLineCross) || (position.y < kLowestY && despawnOnLowerOOB)) {
            Owner().Destroy();
        } else if (behind && deactivateOnDespawnLineCross) {
            Owner().SetActive(false);
        }
        co_await Seconds(kCheckInterval);
    }
}

void RoundObject::OnCoordinateReset(float distance) {
    // The shift is along z alone: with a distance of 500, an object at z 620 moves to 120.
    if (shiftWithCoordinateReset) Owner().Move({0, 0, -distance});
}

void RoundObject::OnRoundReset() {
    if (despawnOnRoundReset) Owner().Destroy();
}

void DespawnObject::Describe(Schema<DespawnObject>& schema) {
    schema.Field("despawnType", &DespawnObject::despawnType);
    // `CallEvery` in `Start` asks for the method by this name, so the two must agree.
    schema.Method("CheckForDespawn", &DespawnObject::CheckForDespawn);
}

void DespawnObject::OnEnable() {
    Listen(Events::ROUND_RESET, this, &DespawnObject::OnRoundReset);
}

void DespawnObject::Start() {
    _despawnLine = GetScene().Find(objects::kDespawnBoundary);
    CallEvery("CheckForDespawn", 0, kCheckInterval);
}

void DespawnObject::CheckForDespawn() {
    if (!_despawnLine || Owner().Position().z >= _despawnLine->Position().z) return;
    if (despawnType == DespawnType::Destroy) Owner().Destroy();
    // Repeated at every check while the object is behind, so a piece shown by a reset is hidden
    // again if it has not been passed by the boundary's own move back.
    SetShown(false);
}

void DespawnObject::SetShown(bool shown) {
    if (despawnType == DespawnType::HideRend) Owner().Get<Drawable>()->SetEnabled(shown);
    // Text comes back black whatever its colour was, so this type suits only black text.
    if (despawnType == DespawnType::HideText) Owner().Get<Text>()->color = shown ? kBlack : kClear;
}

}  // namespace klomb
