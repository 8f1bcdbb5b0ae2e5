#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// On the completion banner, whose clip calls it as it ends.
class MissionPopupAnimationHook final : public Component {
public:
    static void Describe(Schema<MissionPopupAnimationHook>& schema);

    void MissionBannerInstanceDone();
};

}  // namespace klomb
