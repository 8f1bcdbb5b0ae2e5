#pragma once

#include "game/fatalities/body_part_collision.h"
#include "game/model/entities.h"

namespace klomb {

class CameraController;
class CharacterInstance;
class CharacterLoader;
class Collider;
class Emitter;
class FatalityLibrary;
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

    // Taken from the bodies at start; the pelvis hangs from nothing.
    Ref<Joint> jointSpine01;
    Ref<Joint> jointSpine02;
    Ref<Joint> jointHead;
    Ref<Joint> jointLegUpperLeft;
    Ref<Joint> jointLegLowerLeft;
    Ref<Joint> jointLegUpperRight;
    Ref<Joint> jointLegLowerRight;
    Ref<Joint> jointArmUpperLeft;
    Ref<Joint> jointArmLowerLeft;
    Ref<Joint> jointArmUpperRight;
    Ref<Joint> jointArmLowerRight;

    Ref<Object> m_HitTrap;  ///< the killer
    BodyPartCollision::BodyPartType m_HitBodyPart = BodyPartCollision::BodyPartType::Head;

    static void Describe(Schema<CharacterFatalities>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void Start() override { AssignInitialVariables(); }

    /// Every body below `ragdollParent` but the hat's: those that a death releases.
    static std::vector<Ref<RigidBody>> CollectBones(const Object& ragdollParent);

    void SetCharacter(const CharacterInstance& character);
    void SetEquippedHat(const Ref<HatInstance>& hat, const Ref<Object>& hatObject);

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

    // Each is empty once its joint has broken.
    Ref<Joint> GetJointHead() const { return Holding(jointHead); }
    Ref<Joint> GetJointSpine01() const { return Holding(jointSpine01); }
    Ref<Joint> GetJointSpine02() const { return Holding(jointSpine02); }
    Ref<Joint> GetJointArmUpperLeft() const { return Holding(jointArmUpperLeft); }
    Ref<Joint> GetJointArmLowerLeft() const { return Holding(jointArmLowerLeft); }
    Ref<Joint> GetJointArmUpperRight() const { return Holding(jointArmUpperRight); }
    Ref<Joint> GetJointArmLowerRight() const { return Holding(jointArmLowerRight); }
    Ref<Joint> GetJointLegUpperLeft() const { return Holding(jointLegUpperLeft); }
    Ref<Joint> GetJointLegLowerLeft() const { return Holding(jointLegLowerLeft); }
    Ref<Joint> GetJointLegUpperRight() const { return Holding(jointLegUpperRight); }
    Ref<Joint> GetJointLegLowerRight() const { return Holding(jointLegLowerRight); }
    /// Left leg, right leg, left arm, right arm; the upper bone of each first.
    std::array<Ref<RigidBody>, 8> Limbs() const;

private:
    void AssignInitialVariables();
    void SwitchColliders(bool on);
    /// Lets the part go under almost any load and hangs it from the root instead of the doll.
    void CutOff(const Ref<RigidBody>& bone, const Ref<Joint>& joint, float breakForce);
    /// The library's choice, or the test's; a plain fall when that cannot be staged on the killer.
    Asset<Template> ChooseFatality() const;
    Asset<Template> ChooseFromLibrary() const;
    static Ref<Joint> Holding(const Ref<Joint>& joint);

    std::vector<Ref<RigidBody>> _bones;
    std::vector<Ref<Collider>> _colliders;
    Ref<FatalityLibrary> _library;
    Ref<CharacterLoader> _skinSelector;
    Ref<CameraController> _camController;
    Ref<const CharacterInstance> _currentCharacter;
    Ref<HatInstance> _equippedHat;
    Ref<Object> _equippetHatObj;
    std::optional<EntityTrap::EntityTrapType> _killerTrapType;  ///< none if the killer is no trap
};

}  // namespace klomb
