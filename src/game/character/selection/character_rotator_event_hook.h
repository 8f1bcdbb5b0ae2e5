#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace klomb {

class CharacterModelRotator;

/// The touch area over the turntable: hands its drags and taps to the `CharacterModelRotator` on
/// "_CHARACTER LOADER".
class CharacterRotatorEventHook final : public Component, public PointerListener {
public:
    void Start() override;

    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    Ref<CharacterModelRotator> _rotator;
};

}  // namespace klomb
