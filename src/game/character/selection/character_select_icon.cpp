/*
 * Keeps one carousel icon in step with its character's variant, lock and hat. The setters write
 * straight to the images and objects bound through the schema, and share only the lock state.
 * `SetHasHat` reads that state, so call `SetIsLocked` first and `SetHasHat` again after the lock
 * changes.
 */
#include "game/character/selection/character_select_icon.h"

#include "engine/ui/image.h"
#include "game/core/game_controller.h"
#include "game/model/character_instance.h"
#include "game/model/hat_instance.h"
#include "game/model/ref_name.h"

namespace klomb {

void CharacterSelectIcon::Describe(Schema<CharacterSelectIcon>& schema) {
    schema.Required("headIcon", &CharacterSelectIcon::headIcon);
    schema.Required("hatCircleObject", &CharacterSelectIcon::hatCircleObject);
    schema.Required("hatCircleHatIcon", &CharacterSelectIcon::hatCircleHatIcon);
    schema.Required("hatLockObject", &CharacterSelectIcon::hatLockObject);
    schema.Required("silverSkinSparkles", &CharacterSelectIcon::silverSkinSparkles);
    schema.Required("goldSkinSparkles", &CharacterSelectIcon::goldSkinSparkles);
    schema.Field("skinIconLockedColor", &CharacterSelectIcon::skinIconLockedColor);
}

void CharacterSelectIcon::SetCharacterIcon(Asset<Sprite> sprite, int variantIndex) {
    headIcon->sprite = sprite;
    // Both sparkles are set on each call, so an icon going from gold to silver loses the gold
    // ones, and the normal variant clears both.
    silverSkinSparkles->SetActive(variantIndex == CharacterInstance::kSilverVariant);
    goldSkinSparkles->SetActive(variantIndex == CharacterInstance::kGoldVariant);
}

void CharacterSelectIcon::SetIsLocked(bool isLocked) {
    _isLocked = isLocked;
    // An empty material takes the greyscale one off again.
    headIcon->material = isLocked ? Tuning().spriteGreyscaleMaterial : Asset<Material>{};
    headIcon->color = isLocked ? skinIconLockedColor : kWhite;
}

// The lock mark on the circle stays hidden: the circle only ever shows the hat that comes with
// the character, which unlocks together with it.
void CharacterSelectIcon::SetHasHat(const Ref<HatInstance>& hat) {
    // A null hat and the "no hat" entry both hide the circle.
    const bool shows = _isLocked && hat && hat->refName != kNoHatRefName;
    hatCircleObject->SetActive(shows);
    if (!shows) return;
    hatCircleHatIcon->sprite = hat->hatIcon;
    hatLockObject->SetActive(false);
}

}  // namespace klomb
