#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Lets a clip in which a box lands play the thud, without the drumroll of a gift being opened.
class GiftBoxAnimHook final : public Component {
public:
    static void Describe(Schema<GiftBoxAnimHook>& schema);

    void GiftLand();
};

}  // namespace klomb
