/*
 * Turns two messages, sent by method name, into hooks for derived clutter: placement runs
 * Initialize and then perhaps UseData, and a touch runs OnHit.
 */
#include "game/level/clutter/clutter_behaviour.h"

#include "game/model/entities.h"

namespace klomb {

void ClutterBehaviour::Describe(Schema<ClutterBehaviour>& schema) {
    schema.Method("ReceiveEntityData", &ClutterBehaviour::ReceiveEntityData);
    schema.Method("ActivateClutterHit", &ClutterBehaviour::ActivateClutterHit);
}

void ClutterBehaviour::ReceiveEntityData() {
    Initialize();
    const Ref<EntityClutter> carrier = Owner().Get<EntityClutter>();
    if (carrier && !carrier->dataString.empty()) UseData(carrier->dataString);
}

// The flag is set before OnHit runs, so a touch that arrives during the hook is already ignored.
void ClutterBehaviour::ActivateClutterHit() {
    if (!std::exchange(_hasBeenHit, true)) OnHit();
}

}  // namespace klomb
