/*
 * Takes the runner's ragdoll apart and makes the wounds bleed. `AssignInitialVariables` has to run
 * first, because it gathers the bones, colliders and joints that the other methods work on.
 * `FatalityTrigger` rolls for four of the cuts; each cut weakens a joint through `CutOff`, moves
 * the part out of the skeleton and sets the emitters at the wound. The hat is kept out of the bone
 * and collider lists, so switching the body leaves it alone, and `ReleaseHat` deals with it
 * separately.
 */
#include "game/fatalities/character_fatalities.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/template.h"
#include "game/character/camera/camera_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/scene_objects.h"
#include "game/fatalities/fatality_instance.h"
#include "game/fatalities/fatality_library.h"
#include "game/level/props/particle_system_extension.h"
#include "game/model/character_instance.h"
#include "game/model/hat_instance.h"

namespace klomb {
namespace {

using ParticleSystemExtension::SetEmissionRate;

// The only mark by which this code tells the hat from the body, so hat objects have to be on this
// layer.
constexpr int kHatLayer = 13;

// Droplets a second.
constexpr float kTrickle = 150;
// Used for the legs alone; the other cuts pair `kTrickle` with `kGush`.
constexpr float kStream = 250;
constexpr float kGush = 500;

const std::vector<Emitter::Burst> kHeadBursts{{0, 200},    {0.1f, 50}, {0.5f, 155},
                                              {1.1f, 212}, {2, 100},   {4, 100}};
// Shared by every cut except the head's, so a change here shows on the torso, arms and legs alike.
const std::vector<Emitter::Burst> kBodyBursts{{0, 200},    {0.2f, 50},  {0.3f, 155},
                                              {0.9f, 212}, {2.2f, 100}, {3.8f, 100}};

}  // namespace

void CharacterFatalities::Describe(Schema<CharacterFatalities>& schema) {
    // The quoted names mix "rigidBody" with "rigidbody", and one emitter starts with a capital.
    // Keep each as it is, since data written with one spelling would not match another.
    schema.Required("ragdollParent", &CharacterFatalities::ragdollParent);
    schema.Required("rigidBodyPelvis", &CharacterFatalities::rigidBodyPelvis);
    schema.Required("rigidBodySpine01", &CharacterFatalities::rigidBodySpine01);
    schema.Required("rigidBodySpine02", &CharacterFatalities::rigidBodySpine02);
    schema.Required("rigidBodyHead", &CharacterFatalities::rigidBodyHead);
    schema.Required("rigidbodyLegUpperLeft", &CharacterFatalities::rigidbodyLegUpperLeft);
    schema.Required("rigidbodyLegLowerLeft", &CharacterFatalities::rigidbodyLegLowerLeft);
    schema.Required("rigidBodyLegUpperRight", &CharacterFatalities::rigidBodyLegUpperRight);
    schema.Required("rigidBodyLegLowerRight", &CharacterFatalities::rigidBodyLegLowerRight);
    schema.Required("rigidbodyArmUpperLeft", &CharacterFatalities::rigidbodyArmUpperLeft);
    schema.Required("rigidbodyArmLowerLeft", &CharacterFatalities::rigidbodyArmLowerLeft);
    schema.Required("rigidBodyArmUpperRight", &CharacterFatalities::rigidBodyArmUpperRight);
    schema.Required("rigidBodyArmLowerRight", &CharacterFatalities::rigidBodyArmLowerRight);
    schema.Required("emitterBloodHead", &CharacterFatalities::emitterBloodHead);
    schema.Required("emitterBloodNeck", &CharacterFatalities::emitterBloodNeck);
    schema.Required("emitterBloodShoulderRight", &CharacterFatalities::emitterBloodShoulderRight);
    schema.Required("emitterBloodShoulderLeft", &CharacterFatalities::emitterBloodShoulderLeft);
    schema.Required("EmitterBloodArmRight", &CharacterFatalities::EmitterBloodArmRight);
    schema.Required("emitterBloodArmLeft", &CharacterFatalities::emitterBloodArmLeft);
    schema.Required("emitterBloodPelvis", &CharacterFatalities::emitterBloodPelvis);
    schema.Required("emitterBloodSpine01", &CharacterFatalities::emitterBloodSpine01);
    schema.Required("emitterBloodSpine02", &CharacterFatalities::emitterBloodSpine02);
    schema.Required("emitterBloodLegRight", &CharacterFatalities::emitterBloodLegRight);
    schema.Required("emitterBloodLegLeft", &CharacterFatalities::emitterBloodLegLeft);
    schema.Required("deathFollowTrans", &CharacterFatalities::deathFollowTrans);
    schema.Required("physicMatDefault", &CharacterFatalities::physicMatDefault);
    schema.Required("physicMatBouncy", &CharacterFatalities::physicMatBouncy);
    schema.Field("testFatalityObj", &CharacterFatalities::testFatalityObj);
}

void CharacterFatalities::Validate(const Json& where, const Reader&) const {
    // Leaving the test object out is allowed; one that is set must carry a `FatalityInstance`,
    // which is checked on validation and not at the first death.
    if (testFatalityObj && !testFatalityObj->Get<FatalityInstance>()) {
        where.Fail("testFatalityObj needs a FatalityInstance");
    }
}

std::vector<Ref<RigidBody>> CharacterFatalities::CollectBones(const Object& ragdollParent) {
    std::vector<Ref<RigidBody>> bones = ragdollParent.AllBelow<RigidBody>();
    // Stops at the first body on the hat layer, so a hat is expected to have a single rigid body.
    // Bodies on layers 0, 13 and 0 leave two bones.
    const auto hat = std::ranges::find(
        bones, kHatLayer, [](const Ref<RigidBody>& body) { return body->Owner().layer; });
    // A runner without a hat gives `end()`, which must not be passed to `erase`.
    if (hat != bones.end()) bones.erase(hat);
    return bones;
}

void CharacterFatalities::AssignInitialVariables() {
    // Each may be missing where a body dies outside the game, as in the gallery.
    _skinSelector = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    _camController = GetScene().Find<CameraController>(objects::kCameraHolder);
    _library = GetScene().Find<FatalityLibrary>(objects::kFatalityLibrary);
    // Both lists are taken once, while the parts still hang below `ragdollParent`. A part that is
    // cut off later stays in them, so `RBSetKinematic` and `SwitchColliders` still reach it.
    _bones = CollectBones(*ragdollParent);
    _colliders = ragdollParent->AllBelow<Collider>();
    // Unlike the search for bones, this drops all the colliders on the hat layer, so a hat may
    // have several.
    std::erase_if(_colliders, [](const auto& each) { return each->Owner().layer == kHatLayer; });

    // The joint is looked up on the bone's own object and may be missing, which is why its users
    // test it for null. The pelvis is not asked for one.
    const auto jointOf = [](const Ref<RigidBody>& body) { return body->Owner().Get<Joint>(); };
    jointSpine01 = jointOf(rigidBodySpine01);
    jointSpine02 = jointOf(rigidBodySpine02);
    jointHead = jointOf(rigidBodyHead);
    jointLegUpperLeft = jointOf(rigidbodyLegUpperLeft);
    jointLegLowerLeft = jointOf(rigidbodyLegLowerLeft);
    jointLegUpperRight = jointOf(rigidBodyLegUpperRight);
    jointLegLowerRight = jointOf(rigidBodyLegLowerRight);
    jointArmUpperLeft = jointOf(rigidbodyArmUpperLeft);
    jointArmLowerLeft = jointOf(rigidbodyArmLowerLeft);
    jointArmUpperRight = jointOf(rigidBodyArmUpperRight);
    jointArmLowerRight = jointOf(rigidBodyArmLowerRight);
    for (const Ref<Joint>& joint :
         {jointSpine02, jointSpine01, jointLegUpperLeft, jointLegLowerLeft, jointLegUpperRight,
          jointLegLowerRight, jointArmUpperLeft, jointArmLowerLeft, jointArmUpperRight,
          jointArmLowerRight, jointHead}) {
        // Covers eleven joints, head and spine included, while `EnableJointProjection` covers just
        // the eight of the arms and legs.
        if (joint) joint->enableProjection = true;
    }
    // Has to follow the filling of `_colliders`, as it walks that list; earlier it would change
    // nothing.
    AssignPhysicsMaterial(physicMatDefault);
}

void CharacterFatalities::SetCharacter(const CharacterInstance& character) {
    _currentCharacter = character;
}

// A null `hatObject` stands for no hat to release: `ReleaseHat` then returns at once.
void CharacterFatalities::SetEquippedHat(const Ref<HatInstance>& hat,
                                         const Ref<Object>& hatObject) {
    _equippedHat = hat;
    _equippetHatObj = hatObject;
}

void CharacterFatalities::SleepRigidBodies() {
    for (const Ref<RigidBody>& bone : _bones) {
        if (bone) bone->Sleep();
    }
}

// While true, forces and gravity don't move the bones; false hands them to the physics. The hat's
// body is not in the list and keeps its own setting until `ReleaseHat`.
void CharacterFatalities::RBSetKinematic(bool isKin) {
    for (const Ref<RigidBody>& bone : _bones) {
        if (bone) bone->isKinematic = isKin;
    }
}

void CharacterFatalities::SwitchColliders(bool on) {
    for (const Ref<Collider>& collider : _colliders) {
        if (collider) collider->SetEnabled(on);
    }
}

void CharacterFatalities::AssignPhysicsMaterial(Asset<PhysicsMaterial> material) {
    for (const Ref<Collider>& collider : _colliders) {
        if (collider) collider->material = material;
    }
}

void CharacterFatalities::EnableJointProjection() {
    for (const Ref<Joint>& joint :
         {GetJointArmUpperLeft(), GetJointArmLowerLeft(), GetJointArmUpperRight(),
          GetJointArmLowerRight(), GetJointLegUpperLeft(), GetJointLegLowerLeft(),
          GetJointLegUpperRight(), GetJointLegLowerRight()}) {
        if (joint) joint->enableProjection = true;
    }
}

void CharacterFatalities::ReleaseHat(Vec3 force) {
    if (!_equippetHatObj) return;
    // Detached before the body is looked up, so even a hat without a rigid body leaves the head.
    _equippetHatObj->SetParent(nullptr);
    const Ref<RigidBody> body = _equippetHatObj->Get<RigidBody>();
    if (!body) return;
    body->isKinematic = false;  // worn, it rode the head; now it falls
    // Without a force the hat keeps the velocity it has and simply drops.
    if (force == kZero) return;
    // Clears the old motion first, so that the impulse alone decides the flight. The body is no
    // longer kinematic by now, as a kinematic one would not respond to the force.
    body->velocity = kZero;
    body->AddForce(force, ForceMode::Impulse);
}

// Four separate rolls, so one call can cut off nothing or several parts. If each succeeded half
// the time, one call in 16 would cut nothing and one in 16 all four. The legs and the upper spine
// have no roll here and need a direct call.
void CharacterFatalities::FatalityTrigger(float headPercentage, float torsoPercentage,
                                          float leftArmPercentage, float rightArmPercentage) {
    if (Rng().Chance(headPercentage)) HeadDismemberment();
    if (Rng().Chance(torsoPercentage)) TorsoDismemberment();
    if (Rng().Chance(leftArmPercentage)) LeftArmDismemberment();
    if (Rng().Chance(rightArmPercentage)) RightArmDismemberment();
}

// Each cut: the joint, the part, the bursts of its wound, then how fast both sides bleed.

void CharacterFatalities::HeadDismemberment() {
    CutOff(rigidBodyHead, jointHead, 0);
    SetEmissionRate(*emitterBloodHead, kTrickle);
    // The bursts go to the head's own emitter; the neck gets only a steady rate, 500 against 150.
    emitterBloodHead->bursts = kHeadBursts;
    SetEmissionRate(*emitterBloodNeck, kGush);
}

void CharacterFatalities::TorsoDismemberment() {
    CutOff(rigidBodySpine01, jointSpine01, 0.01f);
    emitterBloodSpine01->bursts = kBodyBursts;
    // The upper spine and both leg cuts give this emitter the same rate, so a second cut down
    // there leaves it at 150.
    SetEmissionRate(*emitterBloodPelvis, kTrickle);
    SetEmissionRate(*emitterBloodSpine01, kGush);
}

void CharacterFatalities::Spine02Dismemberment() {
    // Cuts one joint away from `TorsoDismemberment`, with its own spine emitter but the same one
    // at the pelvis.
    CutOff(rigidBodySpine02, jointSpine02, 0);
    emitterBloodSpine02->bursts = kBodyBursts;
    SetEmissionRate(*emitterBloodPelvis, kTrickle);
    SetEmissionRate(*emitterBloodSpine02, kGush);
}

void CharacterFatalities::LeftArmDismemberment() {
    // Only the upper joint is weakened, so the lower arm stays jointed to the upper and comes off
    // with it.
    CutOff(rigidbodyArmUpperLeft, jointArmUpperLeft, 0.01f);
    emitterBloodArmLeft->bursts = kBodyBursts;
    SetEmissionRate(*emitterBloodArmLeft, kTrickle);
    SetEmissionRate(*emitterBloodShoulderLeft, kGush);
}

void CharacterFatalities::RightArmDismemberment() {
    CutOff(rigidBodyArmUpperRight, jointArmUpperRight, 0.01f);
    EmitterBloodArmRight->bursts = kBodyBursts;
    SetEmissionRate(*EmitterBloodArmRight, kTrickle);
    SetEmissionRate(*emitterBloodShoulderRight, kGush);
}

void CharacterFatalities::LeftLegDismemberment() {
    CutOff(rigidbodyLegUpperLeft, jointLegUpperLeft, 0.01f);
    emitterBloodLegLeft->bursts = kBodyBursts;
    SetEmissionRate(*emitterBloodPelvis, kTrickle);
    // The faster rate is on the leg's emitter and the trickle at the pelvis; with an arm, the
    // shoulder has the faster one.
    SetEmissionRate(*emitterBloodLegLeft, kStream);
}

void CharacterFatalities::RightLegDismemberment() {
    CutOff(rigidBodyLegUpperRight, jointLegUpperRight, 0.01f);
    emitterBloodLegRight->bursts = kBodyBursts;
    SetEmissionRate(*emitterBloodPelvis, kTrickle);
    SetEmissionRate(*emitterBloodLegRight, kStream);
}

// `bone` must be set, while `joint` may be null: the part is then moved without a joint to break.
void CharacterFatalities::CutOff(const Ref<RigidBody>& bone, const Ref<Joint>& joint,
                                 float breakForce) {
    // The physics lets go of a joint this feeble at its next step.
    if (joint) joint->breakForce = breakForce;
    // Puts the part directly under this object, so it no longer follows the bone it hung from.
    bone->Owner().SetParent(&Owner());
}

// Turns a disabled joint into null, so a caller has one test to make instead of two.
Ref<Joint> CharacterFatalities::Holding(const Ref<Joint>& joint) {
    return joint && joint->IsEnabled() ? joint : nullptr;
}

// The order is fixed: legs before arms, left before right, upper before lower. Index 0 is the
// upper left leg and index 7 the lower right arm; pelvis, spine and head are left out.
std::array<Ref<RigidBody>, 8> CharacterFatalities::Limbs() const {
    return {rigidbodyLegUpperLeft,  rigidbodyLegLowerLeft, rigidBodyLegUpperRight,
            rigidBodyLegLowerRight, rigidbodyArmUpperLeft, rigidbodyArmLowerLeft,
            rigidBodyArmUpperRight, rigidBodyArmLowerRight};
}

}  // namespace klomb
