/*
 * Plays the landing sound, and nothing else, when GiftLand is called by its registered name.
 */
#include "game/frontend/rewards/gift_box_anim_hook.h"

#include "game/core/sounds.h"

namespace klomb {

void GiftBoxAnimHook::Describe(Schema<GiftBoxAnimHook>& schema) {
    schema.Method("GiftLand", &GiftBoxAnimHook::GiftLand);
}

void GiftBoxAnimHook::GiftLand() {
    PlaySound("giftLand");
}

}  // namespace klomb
