#include "game/fatalities/character_fatalities.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/template.h"
#include "game/level/props/particle_system_extension.h"
#include "game/model/character_instance.h"
#include "game/model/hat_instance.h"

namespace klomb {
namespace {

using ParticleSystemExtension::SetEmissionRate;

constexpr int kHatLayer = 13;

// Droplets a second.
constexpr float kTrickle = 150;
constexpr float kStream = 250;
constexpr float kGush = 500;

const std::vector<Emitter::Burst> kHeadBursts{{0, 200},    {0.1f, 50}, {0.5f, 155},
                                              {1.1f, 212}, {2, 100},   {4, 100}};
const std::vector<Emitter::Burst> kBodyBursts{{0, 200},    {0.2f, 50},  {0.3f, 155},
                                              {0.9f, 212}, {2.2f, 100}, {3.8f, 100}};

/// The two sides of a cut: one on the part that comes off, which also spurts, and the stump.
void Bleed(Emitter& part, float partRate, Emitter& stump, float stumpRate,
           const std::vector<Emitter::Burst>& bursts = kBodyBursts) {
    part.bursts = bursts;
    SetEmissionRate(part, partRate);
    SetEmissionRate(stump, stumpRate);
}

}  // namespace

void CharacterFatalities::Describe(Schema<CharacterFatalities>& schema) {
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

std::vector<Ref<RigidBody>> CharacterFatalities::CollectBones(const Object& ragdollParent) {
    std::vector<Ref<RigidBody>> bones = ragdollParent.AllBelow<RigidBody>();
    const auto hat = std::ranges::find(
        bones, kHatLayer, [](const Ref<RigidBody>& body) { return body->Owner().layer; });
    if (hat != bones.end()) bones.erase(hat);
    return bones;
}

void CharacterFatalities::AssignInitialVariables() {
    _bones = CollectBones(*ragdollParent);
    _colliders = ragdollParent->AllBelow<Collider>();
    std::erase_if(_colliders, [](const auto& each) { return each->Owner().layer == kHatLayer; });
    AssignPhysicsMaterial(physicMatDefault);
}

void CharacterFatalities::SetCharacter(const CharacterInstance& character) {
    _currentCharacter = character;
}

void CharacterFatalities::SetEquippedHat(Ref<HatInstance> hat, Ref<Object> hatObject) {
    _equippedHat = hat;
    _equippetHatObj = hatObject;
}

void CharacterFatalities::SleepRigidBodies() {
    for (const Ref<RigidBody>& bone : _bones) {
        if (bone) bone->Sleep();
    }
}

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
    for (const Ref<RigidBody>& limb : Limbs()) {
        if (const Ref<Joint> joint = GetJoint(limb)) joint->enableProjection = true;
    }
}

void CharacterFatalities::ReleaseHat(Vec3 force) {
    if (!_equippetHatObj) return;
    _equippetHatObj->SetParent(nullptr);
    const Ref<RigidBody> body = _equippetHatObj->Get<RigidBody>();
    if (!body || force == kZero) return;
    body->velocity = kZero;
    body->AddForce(force, ForceMode::Impulse);
}

void CharacterFatalities::FatalityTrigger(float headPercentage, float torsoPercentage,
                                          float leftArmPercentage, float rightArmPercentage) {
    if (Rng().Chance(headPercentage)) HeadDismemberment();
    if (Rng().Chance(torsoPercentage)) TorsoDismemberment();
    if (Rng().Chance(leftArmPercentage)) LeftArmDismemberment();
    if (Rng().Chance(rightArmPercentage)) RightArmDismemberment();
}

void CharacterFatalities::HeadDismemberment() {
    CutOff(rigidBodyHead);
    Bleed(*emitterBloodHead, kTrickle, *emitterBloodNeck, kGush, kHeadBursts);
}

void CharacterFatalities::TorsoDismemberment() {
    CutOff(rigidBodySpine01);
    Bleed(*emitterBloodSpine01, kGush, *emitterBloodPelvis, kTrickle);
}

void CharacterFatalities::Spine02Dismemberment() {
    CutOff(rigidBodySpine02);
    Bleed(*emitterBloodSpine02, kGush, *emitterBloodPelvis, kTrickle);
}

void CharacterFatalities::LeftArmDismemberment() {
    CutOff(rigidbodyArmUpperLeft);
    Bleed(*emitterBloodArmLeft, kTrickle, *emitterBloodShoulderLeft, kGush);
}

void CharacterFatalities::RightArmDismemberment() {
    CutOff(rigidBodyArmUpperRight);
    Bleed(*EmitterBloodArmRight, kTrickle, *emitterBloodShoulderRight, kGush);
}

void CharacterFatalities::LeftLegDismemberment() {
    CutOff(rigidbodyLegUpperLeft);
    Bleed(*emitterBloodLegLeft, kStream, *emitterBloodPelvis, kTrickle);
}

void CharacterFatalities::RightLegDismemberment() {
    CutOff(rigidBodyLegUpperRight);
    Bleed(*emitterBloodLegRight, kStream, *emitterBloodPelvis, kTrickle);
}

void CharacterFatalities::CutOff(const Ref<RigidBody>& bone) {
    if (const Ref<Joint> joint = GetJoint(bone)) joint->Break();
    bone->Owner().SetParent(&Owner());
}

Ref<Joint> CharacterFatalities::GetJoint(const Ref<RigidBody>& bone) {
    const Ref<Joint> joint = bone ? bone->Owner().Get<Joint>() : nullptr;
    return joint && joint->IsEnabled() ? joint : nullptr;
}

std::array<Ref<RigidBody>, 8> CharacterFatalities::Limbs() const {
    return {rigidbodyLegUpperLeft,  rigidbodyLegLowerLeft, rigidBodyLegUpperRight,
            rigidBodyLegLowerRight, rigidbodyArmUpperLeft, rigidbodyArmLowerLeft,
            rigidBodyArmUpperRight, rigidBodyArmLowerRight};
}

}  // namespace klomb
