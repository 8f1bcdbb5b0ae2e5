#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace klomb {

/// A widget that follows the finger while it is held, on one axis or both, and may spring back
/// where it was when let go.
class Draggable final : public Component, public PointerListener {
public:
    enum class DragStyle { Both, Vertical, Horizontal };

    DragStyle dragStyle = DragStyle::Both;
    bool shouldReturn = false;  ///< back to where it was picked up, when released

    static void Describe(Schema<Draggable>& schema);
    void OnCreate() override { _target = Owner(); }
    void Update() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<Object> _target;
    bool isMouseDown = false;
    Vec2 startMousePosition{0};  ///< on the screen, from the bottom left
    Vec3 startPosition{0};
};

}  // namespace klomb
