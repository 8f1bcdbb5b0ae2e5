/*
 * Receives the dragged box icon and asks the spawner for a gift. TrunkDragMe stages a box when its
 * drag begins, and a completed drop uses that up, while pointer enter and exit only tint the
 * container.
 */
#include "game/frontend/rewards/trunk_drop_me.h"

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/mystery_box_spawner.h"
#include "game/frontend/rewards/trunk_drag_me.h"

namespace klomb {
namespace {

// Recognises the icon by its drag component; a pointer that drags nothing gives false.
bool IsBoxIcon(const PointerEvent& event) {
    return event.dragged && event.dragged->Get<TrunkDragMe>();
}

}  // namespace

void TrunkDropMe::Describe(Schema<TrunkDropMe>& schema) {
    schema.Field("containerImage", &TrunkDropMe::containerImage);
    schema.Field("receivingImage", &TrunkDropMe::receivingImage);
    schema.Field("DropZonePanel", &TrunkDropMe::DropZonePanel);
    schema.Field("smokePuff", &TrunkDropMe::smokePuff);
    schema.Field("highlightColor", &TrunkDropMe::highlightColor);
    schema.Method("SetBoxIsStaged", &TrunkDropMe::SetBoxIsStaged);
}

void TrunkDropMe::OnEnable() {
    // Read before any highlight, as this is the colour that drop and exit put back.
    if (containerImage) normalColor = containerImage->color;
}

void TrunkDropMe::Start() {
    _boxSpawner = GetScene().Find<MysteryBoxSpawner>(objects::kMysteryBoxController);
}

void TrunkDropMe::OnDrop(const PointerEvent& event) {
    // Without a staged box a drop has no effect at all.
    if (!_boxIsStaged) return;
    if (containerImage) containerImage->color = normalColor;
    if (!receivingImage) return;
    if (DropZonePanel && IsBoxIcon(event)) DropZonePanel->SetActive(false);
    _boxSpawner->SpawnMysteryBoxGift();
    if (smokePuff) {
        TempSmoke = GetScene().Spawn(smokePuff, Owner());
        TempSmoke->SetPosition(Vec3(event.position, 0));
    }
    // Cleared so that one drag yields one gift; the next drag stages again.
    _boxIsStaged = false;
}

void TrunkDropMe::OnPointerEnter(const PointerEvent& event) {
    if (containerImage && IsBoxIcon(event)) containerImage->color = highlightColor;
}

void TrunkDropMe::OnPointerExit(const PointerEvent&) {
    if (containerImage) containerImage->color = normalColor;
}

}  // namespace klomb
