#include "game/level/clutter/employee_collision.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/gems_controller.h"

namespace klomb {

void EmployeeCollision::Describe(Schema<EmployeeCollision>& schema) {
    schema.Inherit<EmployeeRagdoll>();
    schema.Field("rigidBodyPelvis", &EmployeeCollision::rigidBodyPelvis);
    schema.Field("isGiftboxMenu", &EmployeeCollision::isGiftboxMenu);
    schema.Method("KillRagdoll", &EmployeeCollision::KillRagdoll);
}

void EmployeeCollision::KillRagdoll() {
    GoLimp();
    switch (Rng().Int(0, 4)) {
        case 0: StartSequence(Topple()); break;
        case 1: StartSequence(Somersault()); break;
        case 2: StartSequence(LoseHead()); break;
        default: StartSequence(Crumple()); break;
    }
    // Last, so that a wallet without its gem templates still lets the employee fall.
    if (isGiftboxMenu) return;
    if (const Ref<GemsController> wallet = GetScene().Find<GemsController>(objects::kGemsPanel))
        Guard([&] { wallet->SpawnEmployeeGems(*GemSpawnLocation); });
}

// Thrown up and over backwards, head first.
Sequence EmployeeCollision::Somersault() {
    DisableColliders();
    SleepBones();
    co_await Seconds(0.05f);
    rigidBodyTorso->AddForce({0, Rng().Range(150, 300), 100}, ForceMode::Impulse);
    rigidBodyTorso->maxAngularVelocity = 500;
    rigidBodyTorso->AddTorque({3000, 0, 0}, ForceMode::VelocityChange);
    co_await Seconds(0.65f);
    rigidBodyHead->mass = 1;
    EnableColliders();
    co_await Seconds(0.35f);
}

// Drops where it stood, and the head rolls on.
Sequence EmployeeCollision::LoseHead() {
    SleepBones();
    co_await Seconds(0.05f);
    EnableColliders();
    rigidBodyHead->drag = 0;
    co_await Seconds(0.5f);
    if (const Ref<Joint> neck = rigidBodyHead->Owner().Get<Joint>()) neck->breakForce = 0;
}

// Thrown, then so heavy that it folds, and the trunk parts from the hips.
Sequence EmployeeCollision::Crumple() {
    DisableColliders();
    SleepBones();
    co_await Seconds(0.05f);
    rigidBodyTorso->AddForce(Rng().Range(Vec3{-100, 150, 100}, Vec3{100, 200, 120}),
                             ForceMode::Impulse);
    co_await Seconds(0.23f);
    EnableColliders();
    for (const Ref<RigidBody>& bone : _bones) bone->mass = 100;
    co_await Seconds(0.5f);
    if (const Ref<Joint> waist = rigidBodyTorso->Owner().Get<Joint>()) waist->breakForce = 0;
}

}  // namespace klomb
