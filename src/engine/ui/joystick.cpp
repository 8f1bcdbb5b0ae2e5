/*
 * Moves the knob each frame by the finger's lean, or by the steering input while no finger is
 * held.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/hit_test.h"
#include "platform/input.h"

namespace klomb {

void Joystick::Describe(Schema<Joystick>& schema) {
    schema.Required("knob", &Joystick::knob);
    schema.Field("reach", &Joystick::reach);
}

void Joystick::Update() {
    knob->offset = Lean() * reach;
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 lean = ScreenToWidget(Owner(), event.position) / reach;
    // A longer lean is cut to length 1: at reach 70, 140 to the right gives 2, then 1.
    _finger = lean / std::max(glm::length(lean), 1.0f);
}

Vec2 Joystick::Lean() const {
    return _finger.value_or(Vec2(Service<Input>().horizontal, 0));
}

}  // namespace klomb
