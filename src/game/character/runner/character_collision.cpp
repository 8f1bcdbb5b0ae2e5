/*
 * Turns contacts of the runner's body into consequences, chosen by the tag of the touched object.
 * A lethal contact goes through BeginKill, where a helmet may absorb it; otherwise the runner is
 * marked dead, the death is saved, the body goes limp and the fatality begins. From then on a
 * watchdog follows the body and forces the end of the round if it leaves the level. Pickups take a
 * detour through the PICKUP_COLLECTED event, which this class also listens to.
 */
#include "game/character/runner/character_collision.h"

#include <unordered_map>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/fatalities/character_fatalities.h"
#include "game/level/pickups/pickup_gem_data.h"
#include "game/level/pickups/pickup_kinds.h"
#include "game/model/entities.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

/// What touching an object with that tag means.
enum class ContactClass { Damage, Lethal, Activate, Trigger, LethalAndActivate, Pickup, Clutter };

// Tags that are not in the map have no consequence. The keys are views, so the tag constants must
// live as long as the map.
const std::unordered_map<std::string_view, ContactClass>& ContactsByTag() {
    static const std::unordered_map<std::string_view, ContactClass> contacts{
        {tags::kTrapDamage, ContactClass::Damage},
        {tags::kTrapTriggerLethal, ContactClass::Lethal},
        {tags::kTrapTriggerActivate, ContactClass::Activate},
        {tags::kTrapTrigger, ContactClass::Trigger},
        {tags::kTrapTriggerLethalAndActivate, ContactClass::LethalAndActivate},
        {tags::kLevelPickup, ContactClass::Pickup},
        {tags::kLevelClutter, ContactClass::Clutter},
    };
    return contacts;
}

// There is no upper limit on height: a body at y = 50 is still in the level, one at y = -10.5 has
// left it.
bool HasLeftTheLevel(Vec3 position) {
    return position.y < -10 || std::abs(position.z) > 2000 || std::abs(position.x) > 200;
}

}  // namespace

void CharacterCollision::Describe(Schema<CharacterCollision>& schema) {
    schema.Required("ragdollParent", &CharacterCollision::ragdollParent);
    schema.Required("helmetTrans", &CharacterCollision::helmetTrans);
    schema.Field("characterAccessories", &CharacterCollision::characterAccessories);
    schema.Field("_hatTransParent", &CharacterCollision::_hatTransParent);
    // CallAfter and CancelCall refer to the method by this same string, so a rename has to change
    // all of them.
    schema.Method("RemoveHelmetFlag", &CharacterCollision::RemoveHelmetFlag);
}

void CharacterCollision::OnEnable() {
    Listen(Events::PICKUP_COLLECTED, this, &CharacterCollision::OnPickupCollected);
    // Stops the watchdog, so that a round which has ended by itself is not ended again by force.
    Listen(Events::ROUND_ENDED, this, &CharacterCollision::OnRoundEnded);
}

void CharacterCollision::Start() {
    _bones = CharacterFatalities::CollectBones(*ragdollParent);
    _charLoader = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    _anim = ragdollParent->Get<Animator>();
    _motor = Owner().Get<CharacterMotor>();
    _fatalities = Owner().Get<CharacterFatalities>();
    _helmetModelPrefab = Tuning().modelHelmetPrefab;
}

void CharacterCollision::CharacterHit(Object& col, BodyPartType bodyPart, bool isFatal,
                                      BodyPartCollision* colScript) {
    if (!isFatal) return;
    const auto contact = ContactsByTag().find(col.tag);
    if (contact == ContactsByTag().end()) return;
    switch (contact->second) {
        case ContactClass::Damage:
        case ContactClass::Lethal: BeginKill(col, bodyPart, colScript); break;
        case ContactClass::Activate:
        case ContactClass::Trigger: col.Root().Send("ActivateTriggeredTrap"); break;
        // The trap goes off even if a helmet then saves the runner, since only BeginKill asks
        // about the helmet.
        case ContactClass::LethalAndActivate:
            col.Root().Send("ActivateTriggeredTrap");
            BeginKill(col.Root(), bodyPart, colScript);
            break;
        case ContactClass::Pickup: Events::PICKUP_COLLECTED.FireEvent(col); break;
        case ContactClass::Clutter: col.Send("ActivateClutterHit"); break;
    }
}

void CharacterCollision::BeginKill(Object& col, BodyPartType bodyPart,
                                   BodyPartCollision* colScript) {
    // The order matters: asking about invincibility spends a worn helmet, so a runner already dead
    // must be turned away first.
    if (_isDead || GetInvincibilityStatus()) return;
    if (colScript) colScript->SetIsKilled();
    // Set before PLAYER_KILLED goes out, so that another contact reported by a listener or another
    // bone cannot kill a second time.
    _isDead = true;
    Store().SaveDeath(_charLoader->GetCurrentSkin());
    KillRagdoll();
    for (const Ref<Object>& accessory : characterAccessories) accessory->SetParent(&Owner());
    _fatalities->BeginFatality(GetKillerTrap(col), bodyPart);
}

// With a helmet on, the first call moves the status to Invincible and returns true. Calls during
// the grace time return true without another helmet event, and once RemoveHelmetFlag has run the
// answer is false.
bool CharacterCollision::GetInvincibilityStatus() {
    if (_helmetStatus == HelmetStatus::On) HelmetCollision();
    return _helmetStatus == HelmetStatus::Invincible;
}

// Finds the object the fatality is staged with: the touched part itself for a door, otherwise the
// trap it belongs to. The root stands in when there is no trap, so the caller gets an object in
// every case.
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
    // Physics can move a bone only once it is no longer kinematic, and the animator is switched
    // off below so that it stops posing the same bones.
    for (const Ref<RigidBody>& bone : _bones) {
        if (bone) bone->isKinematic = false;
    }
    _anim->SetEnabled(false);
}

// Ends the round if the body falls out of the level or flies beyond it.
Sequence CharacterCollision::Watchdog() {
    bool missed = false;
    while (true) {
        const Ref<Object> followed = _fatalities->deathFollowTrans;
        if (followed && HasLeftTheLevel(followed->Position())) break;
        // The exchange makes the warning appear once and not on every frame; the loop keeps
        // waiting in case there is a body to follow later.
        if (!followed && !std::exchange(missed, true)) LogWarning("The dead body has gone");
        co_await NextFrame();
    }
    _fatalities->SleepRigidBodies();
    _fatalities->RBSetKinematic(false);
    Events::ROUND_ENDED_FORCED.FireEvent();
}

void CharacterCollision::OnPickupCollected(Object& pickup) {
    using enum EntityPickup::EntityPickupType;
    // The pickup must carry an EntityPickup and the data component that matches its type. The data
    // is told whether the runner is dead and decides what that means for the reward.
    switch (pickup.Get<EntityPickup>()->type) {
        case Gem: pickup.Get<PickupGemData>()->Collect(1, _isDead); break;
        case Coffee: pickup.Get<PickupCoffeeData>()->Collect(*_motor, _isDead); break;
        case Helmet: HelmetCollected(pickup); break;
        case MysteryBox: pickup.Get<PickupGiftData>()->Collect(1, _isDead); break;
        case GemLayout: break;
    }
}

void CharacterCollision::HelmetCollected(Object& pickup) {
    pickup.Get<PickupHelmetData>()->Collect(true, _isDead);
    if (_isDead) return;
    // The removal still pending from the last hit would take away the new helmet: with a grace
    // time of 2 seconds, a hit at 10 and a new helmet at 11, it would be gone at 12.
    if (_helmetStatus == HelmetStatus::Invincible) CancelCall("RemoveHelmetFlag");
    if (_helmetStatus == HelmetStatus::On) return;
    _helmetStatus = HelmetStatus::On;
    _helmetInstance = GetScene().Spawn(_helmetModelPrefab, *helmetTrans);
}

void CharacterCollision::HelmetCollision() {
    // Changed before the event goes out, so that a listener asking about invincibility does not
    // spend the helmet again.
    _helmetStatus = HelmetStatus::Invincible;
    Events::HELMET_COLLISION.FireEvent();
    PlaySound("helmetHit");
    CallAfter("RemoveHelmetFlag", Tuning().helmetHitInvincibilityTime);
}

}  // namespace klomb
