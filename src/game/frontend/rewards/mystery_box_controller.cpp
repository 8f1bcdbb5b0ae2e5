#include "game/frontend/rewards/mystery_box_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"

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
    _currentBoxesAmount = std::max(_currentBoxesAmount + change, 0);
    Store().SaveMysteryBoxesCollected(_currentBoxesAmount);
    ShowCount();
}

bool MysteryBoxController::GetDoesHaveEnoughGemsForMB() const {
    return Store().GetGemsCurrentUsable() >= Tuning().mysteryBoxGemsCost;
}

void MysteryBoxController::ShowCount() {
    for (const Ref<Text>& text : boxAmountTexts) text->text = std::to_string(_currentBoxesAmount);
    if (mainMenuGiftCount) mainMenuGiftCount->SetActive(_currentBoxesAmount > 0);
    if (giftIcon) giftIcon->interactable = _currentBoxesAmount > 0;
}

}  // namespace klomb
