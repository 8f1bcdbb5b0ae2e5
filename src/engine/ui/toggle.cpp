/*
 * Switches a toggle and the two objects that show its state, turning off the rest of its group
 * first.
 */
#include "engine/ui/toggle.h"

namespace klomb {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Button>();
    schema.Field("isOn", &Toggle::_on);
    schema.Field("whenOn", &Toggle::whenOn);
    schema.Field("whenOff", &Toggle::whenOff);
    schema.Field("onChanged", &Toggle::onChanged);
    schema.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    if (const Ref<ToggleGroup> group = Owner().GetAbove<ToggleGroup>(); group && on) {
        // `_on` is still false here, so if this toggle is in the list, its own call returns at
        // once.
        for (const Ref<Toggle>& other : group->Owner().AllBelow<Toggle>(true)) other->SetOn(false);
    }
    _on = on;
    Show();
    onChanged.Run(on);
}

void Toggle::Act() {
    // In a group this always asks for on, which `SetOn` ignores if it is on already.
    SetOn(!_on || Owner().GetAbove<ToggleGroup>());
    Button::Act();
}

void Toggle::Show() {
    if (whenOn) whenOn->SetActive(_on);
    if (whenOff) whenOff->SetActive(!_on);
}

}  // namespace klomb
