#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace klomb {

class TrunkDropMe;

/// The break room's box icon, which is dragged onto the trunk to open a box. While it is dragged
/// a small copy of it follows the finger. Enabled only while a box is held.
class TrunkDragMe final : public Component, public PointerListener {
public:
    bool dragOnSurfaces = true;  ///< the copy lies in whatever widget is under the finger
    Ref<Object> DropZonePanel;
    Ref<TrunkDropMe> dropScript;

    static void Describe(Schema<TrunkDragMe>& schema);
    void OnDisable() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The copy that follows the finger, while a drag lasts.
    Ref<Object> DraggingIcon() const { return _draggingIcon; }

private:
    void SetDraggedPosition(const PointerEvent& event);

    // One finger, so one drag at a time.
    Ref<Object> _draggingIcon;
    Ref<Object> _draggingPlane;
};

}  // namespace klomb
