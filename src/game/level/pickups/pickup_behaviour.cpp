/*
 * Sets a pickup up from its object's carrier: `Initialize` runs first and `UseData` second, so the
 * data has the last word; without a carrier neither runs.
 */
#include "game/level/pickups/pickup_behaviour.h"

#include "game/model/entities.h"

namespace klomb {

void PickupBehaviour::Describe(Schema<PickupBehaviour>& schema) {
    schema.Method("ReceiveEntityData", &PickupBehaviour::ReceiveEntityData);
}

void PickupBehaviour::ReceiveEntityData() {
    const Ref<EntityPickup> carrier = Owner().Get<EntityPickup>();
    if (!carrier) return;
    Initialize();
    UseData(carrier->dataString);
}

}  // namespace klomb
