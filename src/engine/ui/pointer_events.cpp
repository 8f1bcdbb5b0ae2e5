/*
 * Runs the calls that content has bound to a pointer event, handing them one vector.
 */
#include "engine/ui/pointer_events.h"

namespace klomb {

void PointerEvents::Describe(Schema<PointerEvents>& schema) {
    schema.Field("down", &PointerEvents::down);
    schema.Field("up", &PointerEvents::up);
    schema.Field("click", &PointerEvents::click);
    schema.Field("enter", &PointerEvents::enter);
    schema.Field("exit", &PointerEvents::exit);
    schema.Field("beginDrag", &PointerEvents::beginDrag);
    schema.Field("drag", &PointerEvents::drag);
    schema.Field("endDrag", &PointerEvents::endDrag);
    schema.Field("drop", &PointerEvents::drop);
}

void PointerEvents::Run(const Calls& calls, const PointerEvent& event, Vec2 value) {
    // With nothing bound, the event counts as ignored and can go on to the parent, so a button
    // without `drag` calls does not stop its list from being dragged.
    event.ignored = calls.IsEmpty();
    calls.Run(value);
}

}  // namespace klomb
