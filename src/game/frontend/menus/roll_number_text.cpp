/*
 * Steps the shown number towards its target in a sequence, starting from wherever the last count
 * stopped.
 */
#include "game/frontend/menus/roll_number_text.h"

#include "engine/ui/text.h"

namespace klomb {

void RollNumberText::Describe(Schema<RollNumberText>& schema) {
    schema.Field("numType", &RollNumberText::numType);
    schema.Field("tickAmount", &RollNumberText::tickAmount);
    // StartRoll is overloaded, so the cast picks the version that takes a float.
    schema.Method("StartRoll",
                  static_cast<void (RollNumberText::*)(float)>(&RollNumberText::StartRoll));
}

void RollNumberText::OnCreate() {
    _rollText = Owner().Get<Text>();
}

void RollNumberText::StartRoll(float target) {
    _endNum = target;
    StartRoll();
}

void RollNumberText::StartRoll() {
    _isIncreasing = _endNum >= _currentNum;
    // A count still running is stopped, or two would step the number in the same frame.
    StopSequence("RollTick");
    StartSequence("RollTick", RollTick());
}

Sequence RollNumberText::RollTick() {
    while (_currentNum != _endNum) {
        // Clamping makes the loop's exact comparison come true: 0.99 + 0.025 becomes 1 for a
        // target of 1.
        _currentNum = _isIncreasing ? std::min(_currentNum + tickAmount, _endNum)
                                    : std::max(_currentNum - tickAmount, _endNum);
        UpdateNumText();
        co_await NextFrame();
    }
}

void RollNumberText::UpdateNumText() {
    _rollText->text = FormatFixed(_currentNum, numType == NumType::Float ? 2 : 0);
}

}  // namespace klomb
