#pragma once

#include "engine/scene/component.h"

namespace klomb {

class HatInstance;
class Image;
struct Sprite;

/// One character's round icon in the carousel: its head in the chosen variant, greyed while the
/// character is locked, with the hat that comes with a locked character on a small circle.
class CharacterSelectIcon final : public Component {
public:
    Ref<Image> headIcon;
    Ref<Object> hatCircleObject;
    Ref<Image> hatCircleHatIcon;
    Ref<Object> hatLockObject;  ///< a lock mark on the circle
    Ref<Object> silverSkinSparkles;
    Ref<Object> goldSkinSparkles;
    Color skinIconLockedColor = kWhite;  ///< tints the greyed head

    static void Describe(Schema<CharacterSelectIcon>& schema);

    /// The head of a variant: 0 normal, 1 silver, 2 gold, which sparkle.
    void SetCharacterIcon(Asset<Sprite> sprite, int variantIndex);
    void SetIsLocked(bool isLocked);
    /// Shows the hat on the circle while the character is locked, unless it is none.
    void SetHasHat(const Ref<HatInstance>& hat);
    bool IsLocked() const { return _isLocked; }

private:
    bool _isLocked = true;
};

}  // namespace klomb
