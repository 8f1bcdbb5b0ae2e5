#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Lets the lobby menu's clip ask whether today's free box is on offer.
class StartMenuAnimHook final : public Component {
public:
    static void Describe(Schema<StartMenuAnimHook>& schema);
    void CheckForFreeGift();
};

}  // namespace klomb
