#pragma once

#include "game/fatalities/body_part_collision.h"

namespace klomb {

class Animator;
class RigidBody;

/// Decides what a contact of the runner's body means: a trap set off, clutter knocked, a pickup
/// taken, a helmet spent, or death. The bones' `BodyPartCollision`s report the contacts.
class CharacterCollision final : public Component {
public:
    enum class HelmetStatus { Off, On, Invincible };
    using BodyPartType = BodyPartCollision::BodyPartType;

    Ref<Object> ragdollParent;  ///< carries the body's animator
    Ref<Object> helmetTrans;
    std::vector<Ref<Object>> characterAccessories;  ///< left with the root at death
    Ref<Object> _hatTransParent;  ///< its children are the poses of hats, "NULL" for all others

    static void Describe(Schema<CharacterCollision>& schema);
    void OnEnable() override;

    void CharacterHit(Object& col, BodyPartType bodyPart, bool isFatal,
                      BodyPartCollision* colScript);
    /// Kills the runner, unless it is dead already or a helmet takes the blow.
    void BeginKill(Object& col, BodyPartType bodyPart, BodyPartCollision* colScript = nullptr);
    /// Whether a lethal hit would be survived now. Asking spends a worn helmet.
    bool GetInvincibilityStatus();
    bool GetIsDead() const { return _isDead; }
    Ref<Animator> GetAnimator() const;

private:
    static Object& GetKillerTrap(Object& rawObj);
    void KillRagdoll();
    Sequence Watchdog();
    void OnRoundEnded() { StopSequence("Watchdog"); }

    void OnPickupCollected(Object& pickup);
    void HelmetCollected();
    void HelmetCollision();
    void RemoveHelmetFlag() { _helmetStatus = HelmetStatus::Off; }

    HelmetStatus _helmetStatus = HelmetStatus::Off;
    bool _isDead = false;
};

}  // namespace klomb
