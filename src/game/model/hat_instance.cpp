/*
 * Binds a hat's fields to their names in content. Only refName must be given; the rest keep the
 * header's defaults, such as the "-" that HasEffectTitle reads as no title. The order index is not
 * bound and stays -1 until code sets it.
 */
#include "game/model/hat_instance.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"

namespace klomb {

void HatInstance::Describe(Schema<HatInstance>& schema) {
    schema.Field("displayName", &HatInstance::displayName);
    schema.Required("refName", &HatInstance::refName);
    schema.Field("hatIcon", &HatInstance::hatIcon);
    schema.Field("rarity", &HatInstance::rarity);
    schema.Field("prefab", &HatInstance::prefab);
    schema.Field("isUnlockedByDefault", &HatInstance::isUnlockedByDefault);
    schema.Field("unlockOptions", &HatInstance::unlockOptions);
    schema.Field("characterUnlockRefName", &HatInstance::characterUnlockRefName);
    schema.Field("hatEffect", &HatInstance::hatEffect);
    schema.Field("effectTitle", &HatInstance::effectTitle);
    schema.Field("effectString", &HatInstance::effectString);
    schema.Field("deathForce", &HatInstance::deathForce);
}

}  // namespace klomb
