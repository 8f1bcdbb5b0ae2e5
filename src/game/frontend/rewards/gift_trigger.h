#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// A gift in the break room: each tap sticks a blade into it, at a spot not used before.
class GiftTrigger final : public Component {
public:
    Asset<Template> bladeSpawn;
    std::vector<Ref<Object>> bladeList;  ///< the spots left; each takes one blade

    static void Describe(Schema<GiftTrigger>& schema);

    /// One more blade, at a spot drawn from those left; none once they are all used.
    void TapGift();
};

}  // namespace klomb
