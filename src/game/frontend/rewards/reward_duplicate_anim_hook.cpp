/*
 * Binds one method by name, through which an animation clip can start a sound.
 */
#include "game/frontend/rewards/reward_duplicate_anim_hook.h"

#include "game/core/sounds.h"

namespace klomb {

void RewardDuplicateAnimHook::Describe(Schema<RewardDuplicateAnimHook>& schema) {
    schema.Method("PlaySound", &RewardDuplicateAnimHook::PlaySound);
}

void RewardDuplicateAnimHook::PlaySound() {
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // argument.
    klomb::PlaySound("giftDuplicatePrompt");
}

}  // namespace klomb
