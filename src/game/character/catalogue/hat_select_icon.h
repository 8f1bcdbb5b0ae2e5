#pragma once

#include "engine/ui/pointer_listener.h"
#include "game/model/hat_instance.h"

namespace klomb {

class Animator;
class Image;

/// One round icon of the hat strip. A tap on it goes to the `HatLoader`.
class HatSelectIcon final : public Component, public PointerListener {
public:
    using HatRarity = HatInstance::HatRarity;

    Ref<Image> hatIcon;
    Color hatIconLockedColor;  ///< of a locked icon and its rarity marks
    Ref<Object> rotateRing;    ///< shown while an unlocked icon is selected
    Ref<Object> lockObject;
    Ref<Object> effectMarker;  ///< for a hat that does something
    // The rarity marks of the selected icon, and of the others.
    Color hatCommonColor;
    Color hatRareColor;
    Color hatLegendaryColor;
    Color hatCommonColorIdle;
    Color hatRareColorIdle;
    Color hatLegendaryColorIdle;
    std::vector<Ref<Image>> rarityColorApplys;
    Ref<Animator> anim;  ///< "hatIconSelect", "hatIconDeselect"

    static void Describe(Schema<HatSelectIcon>& schema);
    /// Opening the strip may have selected it already.
    void Start() override {
        if (!_isActive) SetIconIsActive(false);
    }

    void SetHatIcon(Asset<Sprite> sprite, HatRarity rarity, SpecialEffect effect);
    void SetIsLocked(bool isLocked, HatRarity rarity);
    /// Marks the icon that takes the hat off.
    void SetIsNullHat();
    bool GetIsNullHat() const { return _isNullHat; }
    bool GetIsLocked() const { return _isLocked; }
    void SetIconIsActive(bool active);

    void OnClick(const PointerEvent&) override;

private:
    Color ActiveColor(HatRarity rarity) const;
    void Tint(Color color);

    bool _isLocked = true;
    HatRarity _rarity = HatRarity::Common;
    bool _isNullHat = false;
    bool _isActive = false;
};

}  // namespace klomb
