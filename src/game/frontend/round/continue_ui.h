#pragma once

#include "engine/scene/component.h"

namespace klomb {

class AdController;
class Button;

/// Keeps the continue offer's video button pressable while a video can be asked for.
class ContinueUI final : public Component {
public:
    Ref<Button> adButton;

    static void Describe(Schema<ContinueUI>& schema);
    void OnEnable() override;

private:
    Sequence FollowAdReadiness();

    Ref<AdController> _adCont;
};

}  // namespace klomb
