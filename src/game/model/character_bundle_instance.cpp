/*
 * Binds a bundle's fields to their names in content and checks its key.
 */
#include "game/model/character_bundle_instance.h"

#include "engine/graphics/sprite.h"
#include "game/model/ref_name.h"

namespace klomb {

void CharacterBundleInstance::Describe(Schema<CharacterBundleInstance>& schema) {
    schema.Field("refName", &CharacterBundleInstance::refName);
    schema.Field("displayName", &CharacterBundleInstance::displayName);
    schema.Field("bundleIcon", &CharacterBundleInstance::bundleIcon);
    schema.Field("selectPanelName", &CharacterBundleInstance::selectPanelName);
    schema.Field("hideFromCharList", &CharacterBundleInstance::hideFromCharList);
    schema.Field("bundledCharacters", &CharacterBundleInstance::bundledCharacters);
}

void CharacterBundleInstance::Validate(const Json& where, const Reader&) const {
    // CharacterInstance refuses the same word, so a key alone tells bundles from characters. The
    // match is case-sensitive and works anywhere in the name: "bundle_01" passes, "Bundle_01"
    // fails, and so does the default "ref_name".
    if (!IsBundleRefName(refName)) where.Fail("a bundle's refName must contain \"bundle\"");
}

}  // namespace klomb
