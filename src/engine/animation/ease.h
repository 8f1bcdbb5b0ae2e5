#pragma once

#include "base/json.h"

namespace klomb {

/// How a value travels from one key to the next.
struct Ease {
    enum class Shape { Linear, Step, Smooth, Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };
    enum class End { In, Out, InOut };

    Shape shape = Shape::Linear;
    End end = End::In;

    /// "linear", "step", "smooth", or "in", "out" or "inOut" with an optional shape: "outBack".
    static Ease Parse(const Json& json);

    /// The share of the way covered after `fraction` (0..1) of the time; some shapes overshoot.
    float operator()(float fraction) const;
};

}  // namespace klomb
