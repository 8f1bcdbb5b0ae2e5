/*
 * Holds the number of boxes in memory, loaded from the store at the start and changed by events.
 * Each change is clamped, saved and then shown, so that store and screen agree.
 */
#include "game/frontend/rewards/mystery_box_controller.h"

#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/frontend/rewards/trunk_drag_me.h"

namespace klomb {

void MysteryBoxController::Describe(Schema<MysteryBoxController>& schema) {
    schema.Field("giftIcon", &MysteryBoxController::giftIcon);
    schema.Field("mainMenuGiftCount", &MysteryBoxController::mainMenuGiftCount);
    schema.Field("boxAmountTexts", &MysteryBoxController::boxAmountTexts);
}

void MysteryBoxController::OnEnable() {
    Listen(Events::MYSTERY_BOXES_COLLECTED, this, &MysteryBoxController::BoxesCollected);
}

void MysteryBoxController::Start() {
    _currentBoxesAmount = Store().GetCurrentMysteryBoxes();
    ShowCount();
}

void MysteryBoxController::BoxesCollected(int change) {
    // However many a meddled-with store claimed, the count stays in range.
    int held = 0;
    if (__builtin_add_overflow(_currentBoxesAmount, change, &held)) {
        // On overflow the sum is unusable, so the sign of the change picks the limit: one more box
        // on top of the largest int leaves that largest int.
        held = change > 0 ? std::numeric_limits<int>::max() : 0;
    }
    // Using a box when none is held gives -1, which becomes 0.
    _currentBoxesAmount = std::max(held, 0);
    // Saves the new total, not the change.
    Store().SaveMysteryBoxesCollected(_currentBoxesAmount);
    ShowCount();
}

bool MysteryBoxController::GetDoesHaveEnoughGemsForMB() const {
    return Store().GetGemsCurrentUsable() >= Tuning().mysteryBoxGemsCost;
}

void MysteryBoxController::ShowCount() {
    for (const Ref<Text>& text : boxAmountTexts) text->text = std::to_string(_currentBoxesAmount);
    if (mainMenuGiftCount) mainMenuGiftCount->SetActive(_currentBoxesAmount > 0);
    if (!giftIcon) return;
    const bool held = _currentBoxesAmount > 0;
    if (const Ref<Image> picture = giftIcon->Get<Image>())
        picture->material = held ? Asset<Material>() : Tuning().spriteGreyscaleMaterial;
    // Dragging follows the count as well, so an icon with no box behind it can't be picked up.
    if (const Ref<TrunkDragMe> drag = giftIcon->Get<TrunkDragMe>()) drag->SetEnabled(held);
}

}  // namespace klomb
