#pragma once

#include "engine/ui/button.h"

namespace klomb {

/// A button that stays on or off.
class Toggle final : public Button {
public:
    Ref<Object> whenOn;   ///< active only while it is on
    Ref<Object> whenOff;  ///< and this only while it is off
    Calls onChanged;      ///< gets the new state

    static void Describe(Schema<Toggle>& schema);
    void OnCreate() override { Show(); }

    bool IsOn() const { return _on; }
    /// Reports a change, after the others of its group have gone off and reported that.
    void SetOn(bool on);

private:
    void Act() override;
    void Show();

    bool _on = false;
};

/// At most one of the toggles below it is on, and a tap cannot switch that one off.
class ToggleGroup final : public Component {};

}  // namespace klomb
