#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Counts the text of its own object up or down to a number.
class RollNumberText final : public Component {
public:
    enum class NumType { Int, Float };

    NumType numType = NumType::Float;
    float tickAmount = 0.025f;  ///< a frame

    static void Describe(Schema<RollNumberText>& schema);

    void StartRoll(float target);

private:
    Sequence RollTick(float target);
    void UpdateNumText();

    float _currentNum = 0;
};

}  // namespace klomb
