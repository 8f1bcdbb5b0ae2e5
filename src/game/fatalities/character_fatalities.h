#pragma once

#include "game/fatalities/body_part_collision.h"
#include "game/model/entities.h"

namespace klomb {

class CharacterInstance;
class Collider;
class Emitter;
class HatInstance;
class Joint;
class RigidBody;
struct PhysicsMaterial;

/// On the runner's root: chooses its death, and is the toolkit with which that death handles the
/// rag-doll.
class CharacterFatalities final : public Component {
public:
    Ref<Object> ragdollParent;
    Ref<RigidBody> rigidBodyPelvis;
    Ref<RigidBody> rigidBodySpine01;
    Ref<RigidBody> rigidBodySpine02;
    Ref<RigidBody> rigidBodyHead;
    Ref<RigidBody> rigidbodyLegUpperLeft;
    Ref<RigidBody> rigidbodyLegLowerLeft;
    Ref<RigidBody> rigidBodyLegUpperRight;
    Ref<RigidBody> rigidBodyLegLowerRight;
    Ref<RigidBody> rigidbodyArmUpperLeft;
    Ref<RigidBody> rigidbodyArmLowerLeft;
    Ref<RigidBody> rigidBodyArmUpperRight;
    Ref<RigidBody> rigidBodyArmLowerRight;

    Ref<Emitter> emitterBloodHead;
    Ref<Emitter> emitterBloodNeck;
    Ref<Emitter> emitterBloodShoulderRight;
    Ref<Emitter> emitterBloodShoulderLeft;
    Ref<Emitter> EmitterBloodArmRight;
    Ref<Emitter> emitterBloodArmLeft;
    Ref<Emitter> emitterBloodPelvis;
    Ref<Emitter> emitterBloodSpine01;
    Ref<Emitter> emitterBloodSpine02;
    Ref<Emitter> emitterBloodLegRight;
    Ref<Emitter> emitterBloodLegLeft;

    Ref<Object> deathFollowTrans;  ///< what the camera, the score and the watchdog follow
    Asset<PhysicsMaterial> physicMatDefault;
    Asset<PhysicsMaterial> physicMatBouncy;
    Asset<Template> testFatalityObj;  ///< if set, every death is this one

    Ref<Object> m_HitTrap;  ///< the killer
    BodyPartCollision::BodyPartType m_HitBodyPart = BodyPartCollision::BodyPartType::Head;

    static void Describe(Schema<CharacterFatalities>& schema);
    void Start() override { AssignInitialVariables(); }

    /// Every body below `ragdollParent` but the hat's: those that a death releases.
    static std::vector<Ref<RigidBody>> CollectBones(const Object& ragdollParent);

    void SetCharacter(const CharacterInstance& character);
    void SetEquippedHat(Ref<HatInstance> hat, Ref<Object> hatObject);

    /// Chooses a death and starts it on the released rag-doll, then records the kill.
    void BeginFatality(Object& trap, BodyPartCollision::BodyPartType bodyPart);

    void SleepRigidBodies();
    void RBSetKinematic(bool isKin);
    void EnableColliders() { SwitchColliders(true); }
    void DisableColliders() { SwitchColliders(false); }
    void AssignPhysicsMaterial(Asset<PhysicsMaterial> material);
    void EnableJointProjection();
    /// Takes the hat off. Any force but zero stops it first, and is an impulse.
    void ReleaseHat(Vec3 force);

    /// Cuts each part off with its own probability, 0..1.
    void FatalityTrigger(float headPercentage, float torsoPercentage, float leftArmPercentage,
                         float rightArmPercentage);
    void HeadDismemberment();
    void TorsoDismemberment();
    void Spine02Dismemberment();
    void LeftArmDismemberment();
    void RightArmDismemberment();
    void LeftLegDismemberment();
    void RightLegDismemberment();

    /// The joint that a bone hangs from; empty once it has broken.
    static Ref<Joint> GetJoint(const Ref<RigidBody>& bone);
    /// Left leg, right leg, left arm, right arm; the upper bone of each first.
    std::array<Ref<RigidBody>, 8> Limbs() const;

private:
    void AssignInitialVariables();
    void SwitchColliders(bool on);
    void CutOff(const Ref<RigidBody>& bone);
    Asset<Template> ChooseFatality() const;

    std::vector<Ref<RigidBody>> _bones;
    std::vector<Ref<Collider>> _colliders;
    Ref<const CharacterInstance> _currentCharacter;
    Ref<HatInstance> _equippedHat;
    Ref<Object> _equippetHatObj;
    std::optional<EntityTrap::EntityTrapType> _killerTrapType;  ///< none if the killer is no trap
};

}  // namespace klomb
