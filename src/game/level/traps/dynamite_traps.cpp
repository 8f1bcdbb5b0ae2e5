/*
 * Drops dynamite and a vehicle, leaving most of the timing to animations. A blasting zone spawns
 * its sticks one by one in a sequence. A stick marked `isSpawnedDynamite` begins its fall in
 * `Start`, while others wait for `SetOff`; `explodeDynamite` is registered by name and plays the
 * blast. Two small helpers keep the floor marks under a stick and blacken the runner.
 */
#include "game/level/traps/dynamite_traps.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/core/audio_library.h"
#include "game/core/scene_objects.h"

namespace klomb {
namespace {

// Both ways of starting a fall play this state, so the name must match the one in the stick's
// animator.
constexpr std::string_view kDropState = "Dynamite Drop In";

}  // namespace

void TrapDynamiteBlastingZoneData::Describe(Schema<TrapDynamiteBlastingZoneData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("spawnLocation", &TrapDynamiteBlastingZoneData::spawnLocation);
    schema.Required("dynamiteSpawn", &TrapDynamiteBlastingZoneData::dynamiteSpawn);
    schema.Field("spawnAmount", &TrapDynamiteBlastingZoneData::spawnAmount);
    schema.Field("spawnFrequency", &TrapDynamiteBlastingZoneData::spawnFrequency);
    schema.Field("randomDrop", &TrapDynamiteBlastingZoneData::randomDrop);
}

void TrapDynamiteBlastingZoneData::SetOff() {
    StartSequence(DropSticks());
    _animator->SetTrigger("Activate");
}

Sequence TrapDynamiteBlastingZoneData::DropSticks() {
    // The size is halved because the draw runs from `-reach` to `reach`: a box 8 wide gives
    // offsets from -4 to 4. The zero in y keeps the sticks at the object's height, and without
    // `randomDrop` they also keep its z.
    const Vec3 reach = spawnLocation->size * Vec3{0.5f, 0, randomDrop ? 0.5f : 0};
    // The field itself is counted down, so it ends at 0 and a later run would drop nothing. A zero
    // or negative amount drops nothing from the outset.
    for (; spawnAmount > 0; --spawnAmount) {
        const Vec3 start = spawnLocation->Owner().Position() + Rng().Range(-reach, reach);
        GetScene().Spawn(dynamiteSpawn, start, kNoRotation);
        // The wait is a gap in seconds, not a rate: at 0.5, three sticks come half a second apart.
        co_await Seconds(spawnFrequency);
    }
}

void TrapDynamiteDropData::Describe(Schema<TrapDynamiteDropData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("atvRigidBody", &TrapDynamiteDropData::atvRigidBody);
    schema.Required("explosionParticles", &TrapDynamiteDropData::explosionParticles);
    schema.Required("smokeParticles", &TrapDynamiteDropData::smokeParticles);
    schema.Required("sparkParticles", &TrapDynamiteDropData::sparkParticles);
    schema.Required("burnedExplosionSprite", &TrapDynamiteDropData::burnedExplosionSprite);
    schema.Required("explodeSource", &TrapDynamiteDropData::explodeSource);
    schema.Field("isSpawnedDynamite", &TrapDynamiteDropData::isSpawnedDynamite);
    schema.Method("explodeDynamite", &TrapDynamiteDropData::explodeDynamite);
}

void TrapDynamiteDropData::Initialize() {
    // The body is tumbled about all three axes, but the scorch mark turns only about its forward
    // axis, which varies its look without tilting it.
    atvRigidBody->Owner().Rotate(Rng().Range(Vec3(-300), Vec3(300)));
    burnedExplosionSprite->Rotate(kForward * Rng().Range(0, 360));
}

void TrapDynamiteDropData::Start() {
    // A stick placed by a section stops here and hangs until the runner sets it off.
    if (!isSpawnedDynamite) return;
    // Only spawned sticks play the drop faster; `SetOff` leaves the animator's speed alone.
    _animator->speed = 1.8f;
    _animator->Play(kDropState);
    atvRigidBody->AddForce({0, -10, 0}, ForceMode::Impulse);
}

void TrapDynamiteDropData::SetOff() {
    // A kinematic body ignores gravity and forces, so it has to be released before it can fall.
    atvRigidBody->isKinematic = false;
    _animator->Play(kDropState);
}

void TrapDynamiteDropData::explodeDynamite() {
    // If the scene has no audio library the blast is silent, but its particles still play.
    if (const auto library = GetScene().Find<AudioLibrary>(objects::kAudioLibrary)) {
        explodeSource->PlayClip(library->dynomiteExplosion);
    }
    explosionParticles->Play();
    smokeParticles->Play();
    sparkParticles->Play();
}

void TrapDynamiteDropHelper::Describe(Schema<TrapDynamiteDropHelper>& schema) {
    schema.Required("warningCanvas", &TrapDynamiteDropHelper::warningCanvas);
    schema.Required("explosionFX", &TrapDynamiteDropHelper::explosionFX);
}

void TrapDynamiteDropHelper::Update() {
    // Only x and z follow the stick. The heights are fixed, with the warning 0.015 above the level
    // of the blast.
    const Vec3 stick = Owner().Position();
    warningCanvas->SetPosition({stick.x, 0.015f, stick.z});
    explosionFX->SetPosition({stick.x, 0, stick.z});
}

void TrapDynamiteHelper::OnCollisionEnter(const Contact& contact) {
    // The runner test must come first: `std::exchange` sets the flag as it reads it, so in the
    // other order any passing object would use up the one charring.
    if (!IsRunner(contact.other) || std::exchange(_hasCharred, true)) return;
    for (const Ref<MeshRenderer>& part : contact.other.Root().AllBelow<MeshRenderer>())
        part->color = kBlack;
}

void TrapATVDropperData::Describe(Schema<TrapATVDropperData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Method("ActivateATV", &TrapATVDropperData::ActivateATV);
}

void TrapATVDropperData::SetOff() {
    // The animation does all the moving; nothing is spawned or pushed here.
    _animator->SetTrigger("Activate");
}

}  // namespace klomb
