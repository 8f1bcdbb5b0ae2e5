#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Eases slow motion back to normal speed.
class TimeManipulator final : public Component {
public:
    void Update() override { Time().scale = Lerp(Time().scale, 1.0f, 2 * Time().delta); }
};

}  // namespace klomb
