/*
 * Drives the traps that act through loose bodies, animator triggers or game events. Most of them
 * override `SetOff` to react, while the stapler fires from `SpawnStaple`, which is bound by name,
 * and the gem box from `ActivateTriggeredTrap`. `Initialize` does the work that is needed once
 * beforehand, and `UseData` takes in a trap's data string. Work that is spread over time runs as a
 * `Sequence` or through `CallAfter`, which finds its method by the name given in `Describe`.
 */
#include "game/level/traps/mechanism_traps.h"

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/particles/emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/core/save_data_controller.h"
#include "game/core/sounds.h"
#include "game/level/pickups/pickup_gem_data.h"
#include "game/level/traps/trap_audio.h"

namespace klomb {

void TrapStaplerData::Describe(Schema<TrapStaplerData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("stapleObject", &TrapStaplerData::stapleObject);
    schema.Required("stapleSpawnPoint", &TrapStaplerData::stapleSpawnPoint);
    schema.Required("characterAttachPoint", &TrapStaplerData::characterAttachPoint);
    schema.Required("klombLogoRight", &TrapStaplerData::klombLogoRight);
    schema.Required("klombLogoLeft", &TrapStaplerData::klombLogoLeft);
    schema.Method("SpawnStaple", &TrapStaplerData::SpawnStaple);
}

void TrapStaplerData::Initialize() {
    // The yaw is rounded to whole degrees before it is wrapped, so that 359.7 becomes 360 and then
    // 0, which shows the right logo. A yaw of 90 still shows the right one, and 180 shows the
    // left.
    const bool showsRight = std::lround(ToEuler(Owner().Rotation()).y) % 360 <= 90;
    klombLogoRight->SetActive(showsRight);
    klombLogoLeft->SetActive(!showsRight);
}

void TrapStaplerData::SpawnStaple() {
    Object& staple =
        GetScene().Spawn(stapleObject, stapleSpawnPoint->Position(), stapleSpawnPoint->Rotation());
    staple.SetParent(&Owner());
    StartSequence(ArmStaple(staple.Get<BoxCollider>()));
    // The ranges keep y between 4 and 5 and z between -1.75 and -1, so a staple always goes up and
    // towards negative z. Only x, from -1 to 1, can take it to either side.
    const Vec3 spit = Rng().Range(Vec3{-1, 4, -1.75f}, Vec3{1, 5, -1});
    Launch(*staple.Get<RigidBody>(), spit, Rng().Range(Vec3(-100), Vec3(100)));
}

// A staple touches nothing until it is clear of the jaw.
Sequence TrapStaplerData::ArmStaple(Ref<BoxCollider> staple) {
    staple->SetEnabled(false);
    co_await Seconds(0.5f);
    // The staple may be gone after the half second, so the reference is tested again before it is
    // used.
    if (staple) staple->SetEnabled(true);
}

void TrapFilingCabinetData::Describe(Schema<TrapFilingCabinetData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("drawer01", &TrapFilingCabinetData::drawer01);
    schema.Required("drawer02", &TrapFilingCabinetData::drawer02);
    schema.Required("drawer03", &TrapFilingCabinetData::drawer03);
    schema.Required("drawer04", &TrapFilingCabinetData::drawer04);
    schema.Required("paperParticles01", &TrapFilingCabinetData::paperParticles01);
    // `_animator` is inherited, but it is bound here under this class's own schema.
    schema.Field("_animator", &TrapFilingCabinetData::_animator);
}

// Fires the drawers one after another, at about 0, 0.2, 0.4 and 0.6 seconds. The paper starts
// once, together with the first drawer.
Sequence TrapFilingCabinetData::ShootDrawers() {
    paperParticles01->Play();
    // The order of the list is the order of firing, and the impulse falls from 150 for the first
    // drawer to 50 for the last.
    const std::pair<Ref<RigidBody>, float> shots[] = {
        {drawer01, 150}, {drawer02, 100}, {drawer03, 80}, {drawer04, 50}};
    for (const auto& [drawer, impulse] : shots) {
        // The result is used unchecked, so the cabinet needs a `TrapFilingCabinetAudio` on the
        // same object.
        Owner().Get<TrapFilingCabinetAudio>()->PlayShootSound();
        // This must come before the impulse, because a kinematic body does not respond to forces.
        drawer->isKinematic = false;
        drawer->AddLocalForce(kForward * impulse, ForceMode::Impulse);
        co_await Seconds(0.2f);
    }
}

void TrapBearTrapData::Describe(Schema<TrapBearTrapData>& schema) {
    schema.Inherit<TrapBehaviour>();
    // `SetOff` schedules this method by its name, so the string here and the one passed to
    // `CallAfter` must stay the same.
    schema.Method("ActivateBearTrap", &TrapBearTrapData::ActivateBearTrap);
}

void TrapBearTrapData::UseData(const std::string& dataString) {
    // Text that does not parse leaves the delay as it was, which is 0 at first. With "1.5" the
    // trap snaps a second and a half after it is set off.
    _triggerDelay = ParseFloat(dataString).value_or(_triggerDelay);
}

void TrapBearTrapData::ActivateBearTrap() {
    _animator->Play("Activate");
}

void TrapMousetrapData::Describe(Schema<TrapMousetrapData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("characterAttachPoint", &TrapMousetrapData::characterAttachPoint);
    schema.Required("mouseHitCollider", &TrapMousetrapData::mouseHitCollider);
}

void TrapMousetrapData::SetOff() {
    _animator->SetTrigger("Activate");
}

void TrapWoodchipperData::Describe(Schema<TrapWoodchipperData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("woodChipperObjectAnimator", &TrapWoodchipperData::woodChipperObjectAnimator);
    schema.Required("characterAttachPoint", &TrapWoodchipperData::characterAttachPoint);
    schema.Required("collider", &TrapWoodchipperData::collider);
}

void TrapWoodchipperData::SetOff() {
    // This stands before the gore check, so the collider goes off in either case. With gore
    // disabled nothing else happens: no animation and no sound.
    collider->SetEnabled(false);
    if (!Store().GetGoreEnabled()) return;
    woodChipperObjectAnimator->SetTrigger("Activate");
    Owner().Get<TrapWoodchipperAudio>()->PlayActivateSound();
}

void TrapRampData::Describe(Schema<TrapRampData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("bounceCollider", &TrapRampData::bounceCollider);
    schema.Field("bounceForce", &TrapRampData::bounceForce);
    schema.Field("boostForcePcnt", &TrapRampData::boostForcePcnt);
}

void TrapRampData::SetOff() {
    // The ramp does not move the runner itself. It announces the bounce and the boost with their
    // strengths and leaves the effect to whoever listens.
    Events::BOUNCE_BEGIN.FireEvent(bounceForce);
    Events::BOOST_BEGIN.FireEvent(boostForcePcnt);
    PlaySound("ramp");
    // Once the collider object is inactive, the same ramp cannot be touched again until something
    // reactivates it.
    bounceCollider->SetActive(false);
}

void TrapFreeGemsData::Describe(Schema<TrapFreeGemsData>& schema) {
    schema.Inherit<TrapBehaviour>();
    schema.Required("RBGemBox", &TrapFreeGemsData::RBGemBox);
    schema.Required("RBGemStick", &TrapFreeGemsData::RBGemStick);
    schema.Required("trapText", &TrapFreeGemsData::trapText);
    schema.Field("gems", &TrapFreeGemsData::gems);
}

void TrapFreeGemsData::Initialize() {
    // The list may be empty, but its entries are dereferenced unchecked, so none of them may be an
    // empty reference.
    for (const Ref<PickupGemData>& gem : gems) gem->SetIsGemTrapSource();
}

void TrapFreeGemsData::ActivateTriggeredTrap() {
    trapText->SetActive(true);
    // The stick is let go before the box is launched, so that it can be knocked aside instead of
    // standing fixed in the way.
    RBGemStick->isKinematic = false;
    Launch(*RBGemBox, {0, 2.5f, 3.2f}, {0, 25, 5});
}

}  // namespace klomb
