#pragma once

#include "game/level/traps/trap_behaviour.h"

namespace klomb {

class BoxCollider;
class Collider;
class Emitter;
class PickupGemData;

class TrapStaplerData final : public LoopingTrap {
public:
    Asset<Template> stapleObject;
    Ref<Object> stapleSpawnPoint;
    Ref<Object> characterAttachPoint;  ///< where its victim is held
    // Only the one that faces the camera is shown.
    Ref<Object> klombLogoRight;
    Ref<Object> klombLogoLeft;

    static void Describe(Schema<TrapStaplerData>& schema);

    void SpawnStaple();

private:
    void Initialize() override;
    Sequence ArmStaple(Ref<BoxCollider> staple);
};

/// Shoots its four drawers, each along its own z axis.
class TrapFilingCabinetData final : public LoopingTrap {
public:
    Ref<RigidBody> drawer01;
    Ref<RigidBody> drawer02;
    Ref<RigidBody> drawer03;
    Ref<RigidBody> drawer04;
    Ref<Emitter> paperParticles01;

    static void Describe(Schema<TrapFilingCabinetData>& schema);

private:
    void SetOff() override { StartSequence(ShootDrawers()); }
    Sequence ShootDrawers();
};

/// Its data string is the seconds from being set off to the snap.
class TrapBearTrapData final : public TrapBehaviour {
public:
    static void Describe(Schema<TrapBearTrapData>& schema);

    void ActivateBearTrap();

private:
    void UseData(const std::string& dataString) override;
    void SetOff() override { CallAfter("ActivateBearTrap", _triggerDelay); }

    float _triggerDelay = 0;
};

class TrapMousetrapData final : public TrapBehaviour {
public:
    Ref<Object> characterAttachPoint;  ///< where its victim is held
    Ref<BoxCollider> mouseHitCollider;

    static void Describe(Schema<TrapMousetrapData>& schema);

private:
    void SetOff() override;
};

class TrapWoodchipperData final : public LoopingTrap {
public:
    Ref<Animator> woodChipperObjectAnimator;
    Ref<Object> characterAttachPoint;  ///< what draws its victim in
    Ref<Collider> collider;

    static void Describe(Schema<TrapWoodchipperData>& schema);

private:
    void SetOff() override;
};

class TrapRampData final : public TrapBehaviour {
public:
    Ref<Object> bounceCollider;
    float bounceForce = 0;
    float boostForcePcnt = 0;

    static void Describe(Schema<TrapRampData>& schema);

private:
    void SetOff() override;
};

/// A box propped on a stick, with gems for bait. Every activation tips it again.
class TrapFreeGemsData final : public TrapBehaviour {
public:
    Ref<RigidBody> RBGemBox;
    Ref<RigidBody> RBGemStick;
    Ref<Object> trapText;
    std::vector<Ref<PickupGemData>> gems;  ///< the bait

    static void Describe(Schema<TrapFreeGemsData>& schema);
    void ActivateTriggeredTrap() override;

private:
    void Initialize() override;
};

}  // namespace klomb
