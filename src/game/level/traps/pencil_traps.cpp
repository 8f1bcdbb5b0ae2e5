/*
 * Scatters pencils over a strip of floor when the trap is set off. `SetOff` draws a number of
 * pencils and schedules `InstantiatePencil` once for each, at separate random delays; each call
 * then picks its own spot. On the pencil itself, `TrapPencilArrowHelper` adds a random tilt when
 * it starts.
 */
#include "game/level/traps/pencil_traps.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/level/traps/trap_audio.h"

namespace klomb {

void TrapPencilArrowsData::Describe(Schema<TrapPencilArrowsData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("pencilObject", &TrapPencilArrowsData::pencilObject);
    schema.Required("TriggerCollider", &TrapPencilArrowsData::TriggerCollider);
    schema.Field("spawnDuration", &TrapPencilArrowsData::spawnDuration);
    schema.Field("_minSpawnAmount", &TrapPencilArrowsData::_minSpawnAmount);
    schema.Field("_maxSpawnAmount", &TrapPencilArrowsData::_maxSpawnAmount);
    schema.Method("InstantiatePencil", &TrapPencilArrowsData::InstantiatePencil);
}

void TrapPencilArrowsData::SetOff() {
    _animator->SetTrigger("Activate");
    // The upper bound is excluded: with 3 and 6, the trap fires 3, 4 or 5 pencils.
    for (int left = Rng().Int(_minSpawnAmount, _maxSpawnAmount); left > 0; --left) {
        CallAfter("InstantiatePencil", Rng().Range(0, spawnDuration));
    }
    // The voice is optional; a strip without one still fires.
    if (const auto voice = Owner().Get<TrapPencilStripAudio>()) voice->PlayWarningSound();
}

void TrapPencilArrowsData::InstantiatePencil() {
    // Half the size reaches either way from the centre. A collider of size 4 by 1 by 10 gives x
    // from -2 to 2 and z from -5 to 5. The y drawn here is dropped in favour of a fixed 0.1.
    const Vec3 spot = Rng().Range(-TriggerCollider->size, TriggerCollider->size) / 2.0f;
    SpawnLoose(pencilObject, {spot.x, 0.1f, spot.z});
}

void TrapPencilArrowHelper::Describe(Schema<TrapPencilArrowHelper>& schema) {
    schema.Required("PencilObject", &TrapPencilArrowHelper::PencilObject);
    schema.Required("CharacterAttachPoint", &TrapPencilArrowHelper::CharacterAttachPoint);
}

void TrapPencilArrowHelper::Start() {
    PencilObject->Rotate(Rng().Range(Vec3(-20), Vec3(20)));
}

}  // namespace klomb
