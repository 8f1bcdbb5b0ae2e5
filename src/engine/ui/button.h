#pragma once

#include "engine/scene/call.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"

namespace klomb {

/// While it is held its `face` sinks; one without a face darkens.
class Button : public Component, public PointerListener {
public:
    bool interactable = true;  ///< if not, it is drawn grey and swallows taps
    Ref<Rect> face;
    float travel = 8;  ///< how far the face sinks
    Calls onClick;

    static void Describe(Schema<Button>& schema);

    /// As a tap would: nothing happens unless it is interactable and live.
    void Click();
    void SetInteractable(bool on) { interactable = on; }
    bool IsHeld() const { return _held; }

    void OnDisable() override { Hold(false); }
    void OnPointerDown(const PointerEvent&) override { Hold(interactable); }
    void OnPointerUp(const PointerEvent&) override { Hold(false); }
    void OnPointerExit(const PointerEvent&) override { Hold(false); }
    void OnClick(const PointerEvent&) override { Click(); }
    void OnBeginDrag(const PointerEvent& event) override;

protected:
    virtual void Act() { onClick.Run(); }

private:
    void Hold(bool held);

    bool _held = false;
};

}  // namespace klomb
