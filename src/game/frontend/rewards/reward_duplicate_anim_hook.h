#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Lets the clip of the already-owned prompt play its sound.
class RewardDuplicateAnimHook final : public Component {
public:
    static void Describe(Schema<RewardDuplicateAnimHook>& schema);

    void PlaySound();
};

}  // namespace klomb
