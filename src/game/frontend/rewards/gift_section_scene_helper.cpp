/*
 * Throws a room's furniture and staff about with explosion forces. The staff are gathered once at
 * the start, and both blows skip references that are empty.
 */
#include "game/frontend/rewards/gift_section_scene_helper.h"

#include "engine/physics/rigid_body.h"
#include "game/level/clutter/employee_collision.h"

namespace klomb {
namespace {

// The burst comes from below and beyond the room, so that all of it flies up and at the camera.
constexpr Vec3 kShockwaveOffset{0, -15, 30};
constexpr float kShockwaveForce = 6500;
// The offset puts the blast about 33.5 units from the room's origin, so furniture near that origin
// is well within reach.
constexpr float kShockwaveRadius = 250;
constexpr float kEmployeeForce = 5000;
constexpr float kEmployeeRadius = 60;

}  // namespace

void GiftSectionSceneHelper::Describe(Schema<GiftSectionSceneHelper>& schema) {
    schema.Inherit<EmployeeStands>();
    schema.Field("sceneObjects", &GiftSectionSceneHelper::sceneObjects);
    schema.Method("HitObjects", &GiftSectionSceneHelper::HitObjects);
    schema.Method("Shockwave", &GiftSectionSceneHelper::Shockwave);
}

void GiftSectionSceneHelper::Start() {
    for (size_t i = 0; i < NPCSpawns.size(); ++i) PlaceEmployee(i);
    // Comes after the placing, because staff added later would be missing from the list that
    // Shockwave walks.
    _employeeCollision = Owner().AllBelow<EmployeeCollision>();
}

void GiftSectionSceneHelper::HitObjects() {
    const Vec3 origin = Owner().Position();
    for (const Ref<RigidBody>& body : sceneObjects) {
        // Force and radius are drawn for each piece, so that they don't all jump alike.
        if (body) body->AddExplosionForce(Rng().Range(350, 600), origin, Rng().Range(50, 70));
    }
}

void GiftSectionSceneHelper::Shockwave() {
    const Vec3 origin = Owner().Position();
    for (const Ref<RigidBody>& body : sceneObjects) {
        if (!body) continue;
        // Let go before the push, since a kinematic body doesn't answer to forces.
        body->isKinematic = false;
        body->AddExplosionForce(kShockwaveForce, origin + kShockwaveOffset, kShockwaveRadius);
    }
    for (const Ref<EmployeeCollision>& employee : _employeeCollision) {
        if (!employee) continue;
        // Set first, so that it already holds while KillRagdoll runs.
        employee->isGiftboxMenu = true;
        employee->KillRagdoll();
        if (employee->rigidBodyPelvis) {
            employee->rigidBodyPelvis->AddExplosionForce(kEmployeeForce, origin, kEmployeeRadius);
        }
    }
}

}  // namespace klomb
