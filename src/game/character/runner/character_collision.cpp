#include "game/character/runner/character_collision.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/sounds.h"
#include "game/fatalities/character_fatalities.h"
#include "game/model/entities.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

bool HasLeftTheLevel(Vec3 position) {
    return position.y < -10 || std::abs(position.z) > 2000 || std::abs(position.x) > 200;
}

}  // namespace

void CharacterCollision::Describe(Schema<CharacterCollision>& schema) {
    schema.Required("ragdollParent", &CharacterCollision::ragdollParent);
    schema.Required("helmetTrans", &CharacterCollision::helmetTrans);
    schema.Field("characterAccessories", &CharacterCollision::characterAccessories);
    schema.Field("_hatTransParent", &CharacterCollision::_hatTransParent);
    schema.Method("RemoveHelmetFlag", &CharacterCollision::RemoveHelmetFlag);
}

void CharacterCollision::OnEnable() {
    Listen(Events::PICKUP_COLLECTED, this, &CharacterCollision::OnPickupCollected);
    Listen(Events::ROUND_ENDED, this, &CharacterCollision::OnRoundEnded);
}

void CharacterCollision::CharacterHit(Object& col, BodyPartType bodyPart, bool isFatal,
                                      BodyPartCollision* colScript) {
    if (!isFatal) return;
    if (col.tag == tags::kTrapDamage || col.tag == tags::kTrapTriggerLethal) {
        BeginKill(col, bodyPart, colScript);
    } else if (col.tag == tags::kTrapTriggerActivate || col.tag == tags::kTrapTrigger) {
        col.Root().Send("ActivateTriggeredTrap");
    } else if (col.tag == tags::kTrapTriggerLethalAndActivate) {
        col.Root().Send("ActivateTriggeredTrap");
        BeginKill(col.Root(), bodyPart, colScript);
    } else if (col.tag == tags::kLevelPickup) {
        Events::PICKUP_COLLECTED.FireEvent(col);
    } else if (col.tag == tags::kLevelClutter) {
        col.Send("ActivateClutterHit");
    }
}

void CharacterCollision::BeginKill(Object& col, BodyPartType bodyPart,
                                   BodyPartCollision* colScript) {
    if (_isDead || GetInvincibilityStatus()) return;
    if (colScript) colScript->SetIsKilled();
    _isDead = true;
    Store().SaveDeath(Characters(GetScene()).GetCurrentSkin());
    KillRagdoll();
    for (const Ref<Object>& accessory : characterAccessories) accessory->SetParent(&Owner());
    Owner().Get<CharacterFatalities>()->BeginFatality(GetKillerTrap(col), bodyPart);
}

bool CharacterCollision::GetInvincibilityStatus() {
    if (_helmetStatus == HelmetStatus::On) HelmetCollision();
    return _helmetStatus == HelmetStatus::Invincible;
}

Ref<Animator> CharacterCollision::GetAnimator() const {
    return ragdollParent->Get<Animator>();
}

Object& CharacterCollision::GetKillerTrap(Object& rawObj) {
    if (rawObj.Root().tag == tags::kDoor) return rawObj;
    if (const Ref<EntityTrap> trap = rawObj.GetAbove<EntityTrap>()) return trap->Owner();
    LogError("ERROR: Trap not recognized!");
    return rawObj.Root();
}

void CharacterCollision::KillRagdoll() {
    // Guarded, so that a listener's fault cannot leave the runner dead but still standing.
    Guard([] { Events::PLAYER_KILLED.FireEvent(); });
    StartSequence("Watchdog", Watchdog());
    Owner().Get<CharacterFatalities>()->RBSetKinematic(false);
    GetAnimator()->SetEnabled(false);
}

Sequence CharacterCollision::Watchdog() {
    const Ref<CharacterFatalities> doll = Owner().Get<CharacterFatalities>();
    while (doll->deathFollowTrans && !HasLeftTheLevel(doll->deathFollowTrans->Position())) {
        co_await NextFrame();
    }
    doll->SleepRigidBodies();
    doll->RBSetKinematic(false);
    Events::ROUND_ENDED_FORCED.FireEvent();
}

void CharacterCollision::OnPickupCollected(Object& pickup) {
    if (pickup.Get<EntityPickup>()->type == EntityPickup::EntityPickupType::Helmet) {
        HelmetCollected();
    }
}

void CharacterCollision::HelmetCollected() {
    if (_isDead || _helmetStatus == HelmetStatus::On) return;
    CancelCall("RemoveHelmetFlag");
    _helmetStatus = HelmetStatus::On;
    GetScene().Spawn(Tuning().modelHelmetPrefab, *helmetTrans);
}

void CharacterCollision::HelmetCollision() {
    _helmetStatus = HelmetStatus::Invincible;
    CallAfter("RemoveHelmetFlag", Tuning().helmetHitInvincibilityTime);
    Events::HELMET_COLLISION.FireEvent();
    PlaySound("helmetHit");
}

}  // namespace klomb
