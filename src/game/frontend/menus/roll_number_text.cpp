#include "game/frontend/menus/roll_number_text.h"

#include "engine/ui/text.h"

namespace klomb {

void RollNumberText::Describe(Schema<RollNumberText>& schema) {
    schema.Field("numType", &RollNumberText::numType);
    schema.Field("tickAmount", &RollNumberText::tickAmount);
    schema.Method("StartRoll", &RollNumberText::StartRoll);
}

void RollNumberText::StartRoll(float target) {
    StopSequences();
    StartSequence(RollTick(target));
}

Sequence RollNumberText::RollTick(float target) {
    do {
        _currentNum = std::clamp(target, _currentNum - tickAmount, _currentNum + tickAmount);
        UpdateNumText();
        co_await NextFrame();
    } while (_currentNum != target);
}

void RollNumberText::UpdateNumText() {
    Owner().Get<Text>()->text = FormatFixed(_currentNum, numType == NumType::Float ? 2 : 0);
}

}  // namespace klomb
