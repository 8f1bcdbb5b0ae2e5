#pragma once

#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"

namespace klomb {

/// The on-screen stick. While no finger is on it, the steering keys push it.
class Joystick final : public Component, public PointerListener {
public:
    Ref<Rect> knob;
    float reach = 70;  ///< how far the knob goes from the centre

    static void Describe(Schema<Joystick>& schema);
    void Update() override;
    void OnDisable() override { _finger.reset(); }

    /// From -1 at the left to 1 at the right.
    float Horizontal() const { return Lean().x; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { _finger.reset(); }

private:
    Vec2 Lean() const;

    std::optional<Vec2> _finger;  ///< within the unit circle
};

}  // namespace klomb
