/*
 * Turns a knocked-down person from an animated figure into a body moved by physics. OnCreate
 * collects the animator and the bones, GoLimp releases them, and a fall such as Topple then pushes
 * the torso. A derived class picks the fall and must call GoLimp before starting it.
 */
#include "game/level/employee_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/template.h"
#include "game/level/clutter/employee_setup.h"

namespace klomb {

void EmployeeRagdoll::Describe(Schema<EmployeeRagdoll>& schema) {
    schema.Required("ragdollParent", &EmployeeRagdoll::ragdollParent);
    schema.Required("rigidBodyTorso", &EmployeeRagdoll::rigidBodyTorso);
    schema.Required("rigidBodyHead", &EmployeeRagdoll::rigidBodyHead);
    schema.Field("Accessories", &EmployeeRagdoll::Accessories);
    schema.Field("GemSpawnPrefab", &EmployeeRagdoll::GemSpawnPrefab);
    schema.Required("GemSpawnLocation", &EmployeeRagdoll::GemSpawnLocation);
    schema.Field("PositionMover", &EmployeeRagdoll::PositionMover);
    schema.Method("EnableColliders", &EmployeeRagdoll::EnableColliders);
    schema.Method("DisableColliders", &EmployeeRagdoll::DisableColliders);
}

void EmployeeRagdoll::OnCreate() {
    _anim = ragdollParent->Get<Animator>();
    // The bones are gathered once, so a body added under ragdollParent later is neither released
    // nor put to sleep.
    _bones = ragdollParent->AllBelow<RigidBody>();
}

void EmployeeRagdoll::GoLimp() {
    if (Object* walker = Owner().Parent()) {
        // The walk is looked up on the hit box's parent and stopped first, so that no path goes on
        // moving the falling body.
        if (const Ref<EmployeeSetup> setup = walker->Get<EmployeeSetup>()) setup->LeavePaths();
    }
    Owner().Get<BoxCollider>()->SetEnabled(false);
    // Kinematic bodies do not answer to forces, so the shoves in the falls would have no effect
    // before this.
    for (const Ref<RigidBody>& bone : _bones) bone->isKinematic = false;
    for (const Ref<Object>& accessory : Accessories) {
        accessory->SetParent(&Owner());
        // Every accessory must carry a joint; the tiny break force lets a slight pull part it from
        // the body.
        accessory->Get<Joint>()->breakForce = 0.1f;
    }
    // An animator left on would keep writing its pose over the bones.
    _anim->SetEnabled(false);
    if (PositionMover) PositionMover->SetEnabled(false);
}

void EmployeeRagdoll::SleepBones() {
    for (const Ref<RigidBody>& bone : _bones) bone->Sleep();
}

Sequence EmployeeRagdoll::Topple() {
    SleepBones();
    co_await Seconds(0.05f);
    rigidBodyTorso->AddForce({0, 20, 100}, ForceMode::Impulse);
    co_await Seconds(0.3f);
    rigidBodyHead->mass = 2;
    // The bone colliders come on about 0.35 s into the fall, 0.05 s before the shove plus 0.3 s
    // after it.
    EnableColliders();
}

Object& EmployeeRagdoll::TossGem() {
    Object& gem = GetScene().Spawn(GemSpawnPrefab, GemSpawnLocation->Position(), kNoRotation);
    RigidBody& body = *gem.Get<RigidBody>();
    body.AddForce(Rng().Range(Vec3{-30, 120, -30}, Vec3{30, 130, 30}), ForceMode::Impulse);
    // Both bounds for y are 1000, so that part of the spin is fixed while x and z vary from gem to
    // gem.
    body.AddTorque(Rng().Range(Vec3{-500, 1000, -1000}, Vec3{500, 1000, 1000}),
                   ForceMode::VelocityChange);
    return gem;
}

void EmployeeRagdoll::SwitchColliders(bool on) {
    for (const Ref<Collider>& collider : ragdollParent->AllBelow<Collider>())
        collider->SetEnabled(on);
}

}  // namespace klomb
