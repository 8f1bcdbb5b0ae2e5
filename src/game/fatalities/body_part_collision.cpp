/*
 * Filters what the runner's bones touch before `CharacterCollision` hears of it. Both contact
 * callbacks lead to `ProcessHit`, which drops hits by game state, by whether the runner is dead
 * and by owner; `RegisterHit` then reports the object that counts together with the bone.
 */
#include "game/fatalities/body_part_collision.h"

#include "game/character/runner/character_collision.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/level/traps/trap_triggers.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

/// Clutter is hit as a whole, also where it stands in a door.
Object& HitObject(Object& touched) {
    Object& root = touched.Root();
    if (root.tag == tags::kLevelClutter) return root;
    if (root.tag == tags::kDoor) {
        // Climbs to the nearest clutter above the touched object; a door part with none above it
        // counts as itself.
        for (Object* above = touched.Parent(); above; above = above->Parent()) {
            if (above->tag == tags::kLevelClutter) return *above;
        }
    }
    return touched;
}

}  // namespace

void BodyPartCollision::Describe(Schema<BodyPartCollision>& schema) {
    schema.Required("bodyPart", &BodyPartCollision::bodyPart);
}

void BodyPartCollision::OnCreate() {
    // Relies on the order of the enum: parts listed before `ArmRightUpper` are fatal, that one and
    // all later ones are not. It replaces whatever `isFatal` held.
    isFatal = bodyPart < BodyPartType::ArmRightUpper;
    _collision = Owner().GetAbove<CharacterCollision>();
}

void BodyPartCollision::OnEnable() {
    Listen(Events::PLAYER_KILLED, this, &BodyPartCollision::SetIsKilled);
}

void BodyPartCollision::ProcessHit(Object& col) {
    using enum GameController::GameState;
    const auto state = Tuning().GetCurrentGameState();
    if (state != Game && state != Killed) return;
    // Comes before the test for death, so that a dead body still reports pickups.
    if (col.tag == tags::kLevelPickup) return RegisterHit(col);
    if (_isKilled) {
        if (!col.Get<TrapUtilityLiveTrigger>()) return;
        col.Root().Send("ActivateTriggeredTrap");
    }
    // The runner's bones share one root, so contact between them is no hit.
    if (&col.Root() != &Owner().Root()) RegisterHit(col);
}

void BodyPartCollision::RegisterHit(Object& col) {
    _collision->CharacterHit(HitObject(col), bodyPart, isFatal, this);
}

}  // namespace klomb
