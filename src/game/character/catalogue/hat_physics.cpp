/*
 * Moves a worn hat through three states by game events: hidden at a helmet pickup, shown again at
 * a helmet collision, and thrown off at death. `Start` disables the boxes, and `OnPlayerKilled`
 * enables them again before it pushes the body.
 */
#include "game/character/catalogue/hat_physics.h"

#include "engine/graphics/drawable.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/events.h"
#include "game/model/entities.h"

namespace klomb {

void HatPhysics::OnEnable() {
    Listen(Events::PICKUP_COLLECTED, this, &HatPhysics::OnPickupCollected);
    Listen(Events::HELMET_COLLISION, this, &HatPhysics::OnHelmetCollision);
    Listen(Events::PLAYER_KILLED, this, &HatPhysics::OnPlayerKilled);
}

// A dead body that touches a helmet puts none on, so a hat that has fallen off stays in sight.
void HatPhysics::OnPickupCollected(Object& pickup) {
    if (!_runnerIsDead &&
        pickup.Get<EntityPickup>()->type == EntityPickup::EntityPickupType::Helmet) {
        SetVisible(false);
    }
}

void HatPhysics::OnPlayerKilled() {
    _runnerIsDead = true;
    // Without a box collider below it the hat stays kinematic and gets no push, though the death
    // flag is already set.
    if (!Owner().GetBelow<BoxCollider>()) return;
    SetSolid(true);
    RigidBody& body = *Owner().Get<RigidBody>();
    // A kinematic body ignores forces, so this has to precede the impulse.
    body.isKinematic = false;
    body.AddForce(_deathForce, ForceMode::Impulse);
}

void HatPhysics::SetVisible(bool visible) {
    for (const Ref<Drawable>& part : Owner().AllBelow<Drawable>()) part->SetEnabled(visible);
}

void HatPhysics::SetSolid(bool solid) {
    for (const Ref<BoxCollider>& box : Owner().AllBelow<BoxCollider>()) box->SetEnabled(solid);
}

}  // namespace klomb
