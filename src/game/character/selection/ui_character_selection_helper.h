#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Animator;

/// Tells its animator, as the bool "isOn", whether its object stands in the band of the screen
/// between x = 150 and 195 (exclusive).
class UICharacterSelectionHelper final : public Component {
public:
    void OnCreate() override;
    void Update() override;

private:
    Ref<Animator> _animator;
};

}  // namespace klomb
