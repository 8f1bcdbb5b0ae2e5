/*
 * Binds a character's fields to their names in content, checks its key and picks the icon for a
 * variant. Fields that content leaves out keep the defaults of the header. The order index and the
 * icon list flag are not bound, as they are set by code while the game runs.
 */
#include "game/model/character_instance.h"

#include "engine/audio/sound.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "game/model/hat_instance.h"
#include "game/model/ref_name.h"

namespace klomb {

void CharacterInstance::Describe(Schema<CharacterInstance>& schema) {
    schema.Field("spawnPrefab", &CharacterInstance::spawnPrefab);
    schema.Field("isUnlockedByDefault", &CharacterInstance::isUnlockedByDefault);
    schema.Field("unlockOptions", &CharacterInstance::unlockOptions);
    schema.Field("unlockMissionName", &CharacterInstance::unlockMissionName);
    schema.Field("hideIfLocked", &CharacterInstance::hideIfLocked);
    schema.Field("displayName", &CharacterInstance::displayName);
    schema.Field("skinIcon", &CharacterInstance::skinIcon);
    schema.Field("skinIconSilver", &CharacterInstance::skinIconSilver);
    schema.Field("skinIconGold", &CharacterInstance::skinIconGold);
    schema.Field("rarity", &CharacterInstance::rarity);
    schema.Field("ability", &CharacterInstance::ability);
    schema.Field("customFatality", &CharacterInstance::customFatality);
    // The one field that must be given, because a character cannot be found without its key.
    schema.Required("refName", &CharacterInstance::refName);
    schema.Field("skinSelectSound", &CharacterInstance::skinSelectSound);
    schema.Field("deathSound", &CharacterInstance::deathSound);
    schema.Field("footstepSounds", &CharacterInstance::footstepSounds);
    schema.Field("overrideFatalitySound", &CharacterInstance::overrideFatalitySound);
    schema.Field("sprintParticlesPrefab", &CharacterInstance::sprintParticlesPrefab);
    schema.Field("lungeParticlesPrefab", &CharacterInstance::lungeParticlesPrefab);
    schema.Field("defaultHat", &CharacterInstance::defaultHat);
}

void CharacterInstance::Validate(const Json& where, const Reader&) const {
    // "NULL" already means "none" in saved data, and "bundle" marks the key of a
    // CharacterBundleInstance; a character with either would be taken for something else.
    if (refName == kNoRefName || IsBundleRefName(refName)) {
        where.Fail("a character's refName cannot be \"NULL\" or contain \"bundle\"");
    }
}

// There is no fall back to the normal icon: 1 gives skinIconSilver even when that is unset, and 3
// or -1 gives an empty asset.
Asset<Sprite> CharacterInstance::VariantIcon(int variant) const {
    switch (variant) {
        case kNormalVariant: return skinIcon;
        case kSilverVariant: return skinIconSilver;
        case kGoldVariant: return skinIconGold;
        default: return {};
    }
}

}  // namespace klomb
