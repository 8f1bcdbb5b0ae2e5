#pragma once

#include "engine/scene/component.h"

namespace klomb {

class MeshRenderer;

/// A room that is seen from inside through one open door. While the camera that fills the screen
/// stands in it, every mesh outside that neither shows through the door nor shades the room or the
/// view through the door goes undrawn: the room's walls hide it. All comes back as the camera
/// leaves. The room is a box in this object's space, its door a hole in its far wall (+z).
class DoorwayView final : public Component {
public:
    Vec3 interiorMin{0};  ///< the room's inside
    Vec3 interiorMax{0};
    Vec2 doorMin{0};  ///< the opening on the wall's inner face, at `interiorMax.z`
    Vec2 doorMax{0};

    static void Describe(Schema<DoorwayView>& schema);
    /// After the camera has moved, so that the frame drawn next is the one judged.
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ShowAll();

    std::vector<Ref<MeshRenderer>> _hidden;
};

}  // namespace klomb
