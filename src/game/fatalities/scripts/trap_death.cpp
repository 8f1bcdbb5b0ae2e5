/*
 * Supplies the moves that trap deaths combine: fixing the pelvis to the trap, opening the wounds
 * and holding the trunk still.
 */
#include "game/fatalities/scripts/trap_death.h"

#include "engine/physics/collider.h"
#include "game/level/round_object.h"

namespace klomb {

void TrapDeath::PinTo(Object& attachPoint, Vec3 offset) {
    Pelvis().Owner().SetParent(&attachPoint);
    // Set after the parent, since the offset is measured in the parent's space.
    Pelvis().Owner().SetLocalPosition(offset);
}

void TrapDeath::LeaveInLevel(RigidBody& bone) {
    bone.Owner().Add<RoundObject>();
}

void TrapDeath::DisableBox(RigidBody& bone) {
    // The bone must carry a BoxCollider.
    bone.Owner().Get<BoxCollider>()->SetEnabled(false);
}

void TrapDeath::Gore(Emitter& wound, Vec3 turn, float speed) {
    wound.Owner().SetLocalPosition({0, -0.261f, -0.14f});
    wound.Owner().Rotate(turn);
    wound.SetStartSpeed(speed);
    Bleed(_char->emitterBloodSpine02, 500);
    Bleed(_char->emitterBloodPelvis, 250);
    Bleed(_char->emitterBloodSpine01, 250);
}

void TrapDeath::Impale() {
    _char->FatalityTrigger(0, 0, 0.3f, 0.3f);
    EnableColliders();
    // Comes after EnableColliders, which could otherwise switch these boxes on again.
    for (RigidBody* bone : {&Spine02(), &Spine01(), &Pelvis()}) DisableBox(*bone);
    Pelvis().isKinematic = true;
    _char->SleepRigidBodies();
    // The arms are pushed after the sleep, which would still them, and swing from a pelvis that
    // forces no longer move.
    Push(*_char->rigidbodyArmLowerLeft, {0, 100, 35});
    Push(*_char->rigidBodyArmLowerRight, {0, 100, 35});
}

}  // namespace klomb
