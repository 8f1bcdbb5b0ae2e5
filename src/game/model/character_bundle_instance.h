#pragma once

#include "game/model/character_instance.h"

namespace klomb {

/// A named group of characters, shown as one icon at the head of the carousel.
class CharacterBundleInstance final : public Component {
public:
    std::string refName = "ref_name";
    std::string displayName = "Bundle Name";
    Asset<Sprite> bundleIcon;
    std::string selectPanelName = "Panel Name";  ///< the panel shown while it is selected
    bool hideFromCharList = false;
    std::vector<Ref<CharacterInstance>> bundledCharacters;

    static void Describe(Schema<CharacterBundleInstance>& schema);
    void Validate(const Json& where, const Reader&) const override;
};

}  // namespace klomb
