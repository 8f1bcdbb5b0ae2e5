/*
 * Combines rarity, lock, selection and the null-hat mark into the look of one icon, and passes
 * taps on to the `HatLoader`. The setters share these flags, so their order matters:
 * `SetIsNullHat` has to come before `SetIsLocked` for the null icon to turn white, and
 * `SetHatIcon` before `SetIconIsActive`, which tints by the stored rarity.
 */
#include "game/character/catalogue/hat_select_icon.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"

namespace klomb {

void HatSelectIcon::Describe(Schema<HatSelectIcon>& schema) {
    schema.Required("hatIcon", &HatSelectIcon::hatIcon);
    schema.Field("hatIconLockedColor", &HatSelectIcon::hatIconLockedColor);
    schema.Required("rotateRing", &HatSelectIcon::rotateRing);
    schema.Required("lockObject", &HatSelectIcon::lockObject);
    schema.Required("effectMarker", &HatSelectIcon::effectMarker);
    schema.Field("hatCommonColor", &HatSelectIcon::hatCommonColor);
    schema.Field("hatRareColor", &HatSelectIcon::hatRareColor);
    schema.Field("hatLegendaryColor", &HatSelectIcon::hatLegendaryColor);
    schema.Field("hatCommonColorIdle", &HatSelectIcon::hatCommonColorIdle);
    schema.Field("hatRareColorIdle", &HatSelectIcon::hatRareColorIdle);
    schema.Field("hatLegendaryColorIdle", &HatSelectIcon::hatLegendaryColorIdle);
    schema.Field("rarityColorApplys", &HatSelectIcon::rarityColorApplys);
    schema.Required("anim", &HatSelectIcon::anim);
}

// Stores the rarity without tinting; the marks change colour at a later `SetIsLocked` or
// `SetIconIsActive`.
void HatSelectIcon::SetHatIcon(Asset<Sprite> sprite, HatRarity rarity, SpecialEffect effect) {
    hatIcon->sprite = sprite;
    _rarity = rarity;
    effectMarker->SetActive(effect != SpecialEffect::None);
}

void HatSelectIcon::SetIsLocked(bool isLocked, HatRarity rarity) {
    _isLocked = isLocked;
    lockObject->SetActive(isLocked);
    if (isLocked) {
        hatIcon->color = hatIconLockedColor;
        hatIcon->material = Tuning().spriteGreyscaleMaterial;
        Tint(hatIconLockedColor);
        return;
    }
    hatIcon->color = kWhite;
    hatIcon->material = {};
    // Unlocking applies the selected tint, whether or not the icon is selected.
    // `SetIconIsActive(false)`, which `Start` calls for an unselected icon, then changes it to the
    // idle one.
    Tint(_isNullHat ? kWhite : ActiveColor(rarity));
}

void HatSelectIcon::SetIsNullHat() {
    _isNullHat = true;
    rotateRing->SetActive(false);
}

void HatSelectIcon::SetIconIsActive(bool active) {
    // The null icon plays no animation and keeps its ring off; `_isActive` stays false for it as
    // well.
    if (_isNullHat) return;
    _isActive = active;
    if (!active) {
        anim->Play("hatIconDeselect");
        // A locked icon keeps its locked colour. An unlocked Rare one goes from `hatRareColor` to
        // `hatRareColorIdle`.
        if (!_isLocked) {
            Tint(_rarity == HatRarity::Legendary ? hatLegendaryColorIdle
                 : _rarity == HatRarity::Rare    ? hatRareColorIdle
                                                 : hatCommonColorIdle);
        }
        rotateRing->SetActive(false);
        return;
    }
    anim->Play("hatIconSelect");
    // Selecting a locked icon still plays the animation, but it gets neither the ring nor a rarity
    // colour.
    if (_isLocked) return;
    rotateRing->SetActive(true);
    Tint(ActiveColor(_rarity));
}

void HatSelectIcon::OnClick(const PointerEvent&) {
    GetScene().Find<HatLoader>(objects::kCharacterLoader)->HatIconClicked(Owner().Get<Rect>());
}

Color HatSelectIcon::ActiveColor(HatRarity rarity) const {
    if (rarity == HatRarity::Legendary) return hatLegendaryColor;
    return rarity == HatRarity::Rare ? hatRareColor : hatCommonColor;
}

void HatSelectIcon::Tint(Color color) {
    for (const Ref<Image>& image : rarityColorApplys) image->color = color;
}

}  // namespace klomb
