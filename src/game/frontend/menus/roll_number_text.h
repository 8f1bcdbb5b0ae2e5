#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Text;

/// Counts the text of its own object up or down to a number, a step a frame.
class RollNumberText final : public Component {
public:
    enum class NumType { Int, Float };

    NumType numType = NumType::Float;
    float tickAmount = 0.025f;  ///< a frame

    static void Describe(Schema<RollNumberText>& schema);
    void OnCreate() override;

    /// Each sets the number to count to, and counts from the one shown.
    void StartRoll(int target) { StartRoll(static_cast<float>(target)); }
    void StartRoll(float target);
    /// Counts on to the number last set.
    void StartRoll();

private:
    Sequence RollTick();
    void UpdateNumText();

    Ref<Text> _rollText;
    float _endNum = 0;
    float _currentNum = 0;
    bool _isIncreasing = true;
};

}  // namespace klomb
