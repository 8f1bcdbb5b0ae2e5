#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Shows the effects of a mission waiting to be collected only while its panel stands high
/// enough on the screen, clear of what lies below the list.
class MissionRewardWaitingHelper final : public Component {
public:
    Ref<Object> fxLayer;
    float yPosThreshold = 0;  ///< screen pixels from the bottom
    Ref<Object> rectHelper;   ///< a point of the panel

    static void Describe(Schema<MissionRewardWaitingHelper>& schema);
    void Update() override;
};

}  // namespace klomb
