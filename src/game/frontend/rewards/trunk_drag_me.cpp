#include "game/frontend/rewards/trunk_drag_me.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/core/sounds.h"
#include "game/frontend/rewards/trunk_drop_me.h"

namespace klomb {
namespace {

constexpr float kIconScale = 0.4f;

}  // namespace

void TrunkDragMe::Describe(Schema<TrunkDragMe>& schema) {
    schema.Field("dragOnSurfaces", &TrunkDragMe::dragOnSurfaces);
    schema.Field("DropZonePanel", &TrunkDragMe::DropZonePanel);
    schema.Required("dropScript", &TrunkDragMe::dropScript);
}

void TrunkDragMe::OnDisable() {
    if (_draggingIcon) _draggingIcon->Destroy();
    _draggingIcon = nullptr;
}

void TrunkDragMe::OnBeginDrag(const PointerEvent& event) {
    const Ref<Canvas> canvas = Owner().GetAbove<Canvas>();
    if (!canvas) return;
    PlaySound("giftDragBegin");
    dropScript->SetBoxIsStaged();

    // Drawn last on the canvas, at the picture's own size, and no obstacle to the pointer, so that
    // the trunk below it takes the drop.
    Object& icon = GetScene().SpawnEmpty("icon", &canvas->Owner());
    Image& picture = icon.Add<Image>();
    Vec2 size = Owner().Get<Rect>() ? Owner().Get<Rect>()->Area().Size() : Vec2(128);
    if (const Ref<Image> own = Owner().Get<Image>()) {
        picture.sprite = own->sprite;
        picture.color = own->color;
        if (own->sprite && !own->sprite->icon) size = Vec2(static_cast<float>(own->sprite->size));
    }
    Rect& rect = icon.Add<Rect>();
    rect.size = size;
    rect.loose = true;
    icon.SetLocalScale(Vec3(kIconScale));
    _draggingIcon = icon;
    _draggingPlane = dragOnSurfaces ? Ref<Object>(Owner()) : Ref<Object>(canvas->Owner());
    SetDraggedPosition(event);
}

void TrunkDragMe::OnDrag(const PointerEvent& event) {
    if (_draggingIcon) SetDraggedPosition(event);
}

void TrunkDragMe::OnEndDrag(const PointerEvent&) {
    if (_draggingIcon) _draggingIcon->Destroy();
    _draggingIcon = nullptr;
}

void TrunkDragMe::SetDraggedPosition(const PointerEvent& event) {
    const Ref<Canvas> canvas = _draggingIcon->GetAbove<Canvas>();
    if (dragOnSurfaces) {
        // Only a widget of the icon's own canvas can be its plane: a point on another one is
        // in another space.
        const Ref<Object> under = HitTest(GetScene(), event.position);
        if (under && under->Get<Rect>() && under->GetAbove<Canvas>() == canvas)
            _draggingPlane = under;
    }
    const Object& plane = *_draggingPlane;
    _draggingIcon->SetPosition(plane.PointToWorld(Vec3(ScreenToWidget(plane, event.position), 0)));
    _draggingIcon->SetRotation(plane.Rotation());
}

}  // namespace klomb
