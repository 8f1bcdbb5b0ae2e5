#pragma once

#include "engine/scene/component.h"
#include "game/model/enums.h"

namespace klomb {

class Animator;
class BodyPartCollision;
class CharacterFatalities;
class CharacterLoader;
class CharacterMotor;
class RigidBody;

/// Decides what a contact of the runner's body means: a trap set off, clutter knocked, a pickup
/// taken, a helmet spent, or death. The bones' `BodyPartCollision`s report the contacts.
class CharacterCollision final : public Component {
public:
    enum class HelmetStatus { Off, On, Invincible };
    using BodyPartType = klomb::BodyPartType;

    Ref<Object> ragdollParent;                      ///< carries the body's animator
    Ref<Object> helmetTrans;                        ///< where a collected helmet sits
    std::vector<Ref<Object>> characterAccessories;  ///< left with the root at death
    Ref<Object> _hatTransParent;  ///< its children are the poses of hats, "NULL" for all others

    static void Describe(Schema<CharacterCollision>& schema);
    void OnEnable() override;
    void Start() override;

    /// Only the six fatal parts have consequences.
    void CharacterHit(Object& col, BodyPartType bodyPart, bool isFatal,
                      BodyPartCollision* colScript);
    /// Kills the runner, unless it is dead already or a helmet takes the blow.
    void BeginKill(Object& col, BodyPartType bodyPart, BodyPartCollision* colScript = nullptr);
    /// Whether a lethal hit would be survived now. Asking spends a worn helmet.
    bool GetInvincibilityStatus();
    bool GetIsDead() const { return _isDead; }
    Ref<Animator> GetAnimator() const { return _anim; }
    Ref<Object> SetHatTransParent() const { return _hatTransParent; }
    void SetHatTransParent(const Ref<Object>& parent) { _hatTransParent = parent; }

private:
    static Object& GetKillerTrap(Object& rawObj);
    void KillRagdoll();
    Sequence Watchdog();
    void OnRoundEnded() { StopSequence("Watchdog"); }

    void OnPickupCollected(Object& pickup);
    void HelmetCollected(Object& pickup);
    void HelmetCollision();
    void RemoveHelmetFlag() { _helmetStatus = HelmetStatus::Off; }

    Ref<CharacterMotor> _motor;
    Ref<CharacterFatalities> _fatalities;
    Ref<CharacterLoader> _charLoader;
    std::vector<Ref<RigidBody>> _bones;  ///< what the death lets go
    Ref<Animator> _anim;
    Ref<Object> _helmetInstance;
    bool _isDead = false;  ///< never cleared: every round has a runner of its own
    Asset<Template> _helmetModelPrefab;
    HelmetStatus _helmetStatus = HelmetStatus::Off;
};

}  // namespace klomb
