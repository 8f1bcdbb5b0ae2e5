#pragma once

#include "engine/scene/component.h"

namespace klomb {

class CharacterInstance;
class HatInstance;
class Image;
class Text;

/// The card that explains the character's ability, and its hat's effect if that has one.
class AbilityInstructionsLoader final : public Component {
public:
    Ref<Text> abilityString;
    Ref<Image> abilitySprite;
    Ref<Object> welcomeToWorkObject;  ///< stands in for a hat's effect
    Ref<Object> hatEffectObject;
    Ref<Image> hatIcon;
    Ref<Text> hatEffectName;
    Ref<Object> tiltInstructionsObject;
    Ref<Object> abilityKeysObject;  ///< the keys of an ability that has any
    float fadeRate = 0.1f;          ///< of the blinking icon, in alpha a second

    static void Describe(Schema<AbilityInstructionsLoader>& schema);

    /// The hat may be empty.
    void Load(const CharacterInstance& skin, const Ref<HatInstance>& hat);
    /// Fades the icon out, and in again after `SwitchBlink`.
    void BlinkIcon();
    void SwitchBlink() { _blinkingIn = !_blinkingIn; }

private:
    Sequence Blink();

    bool _blinkingIn = false;
};

}  // namespace klomb
