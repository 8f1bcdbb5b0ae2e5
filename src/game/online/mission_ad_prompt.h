#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// The missions board's button that draws a new set of daily missions for a video.
class MissionAdPrompt final : public Component {
public:
    static void Describe(Schema<MissionAdPrompt>& schema);
    void AdButtonPressed();
};

}  // namespace klomb
