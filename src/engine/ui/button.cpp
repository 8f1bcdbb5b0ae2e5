/*
 * Turns presses into a sinking face, and clicks into Act while the button is interactable and
 * live.
 */
#include "engine/ui/button.h"

#include "engine/ui/scroll_view.h"

namespace klomb {

void Button::Describe(Schema<Button>& schema) {
    schema.Field("interactable", &Button::interactable);
    schema.Field("face", &Button::face);
    schema.Field("travel", &Button::travel);
    schema.Field("onClick", &Button::onClick);
    schema.Method("Click", &Button::Click);
    schema.Method("SetInteractable", &Button::SetInteractable);
}

void Button::Click() {
    if (interactable && IsLive()) Act();
}

// Ignoring the event makes Finger offer the drag to the objects above, such as a scroll view.
void Button::OnBeginDrag(const PointerEvent& event) {
    if (Owner().GetAbove<ScrollView>()) Hold(false);
    event.ignored = true;
}

void Button::Hold(bool held) {
    // Without this, an exit followed by an up would raise the face twice: -8, 0, 8.
    if (held == _held) return;
    _held = held;
    if (face) face->offset.y += held ? -travel : travel;
}

}  // namespace klomb
