#pragma once

#include "game/model/character_bundle_instance.h"
#include "game/model/hat_instance.h"

namespace klomb {

/// The catalogue of characters. The first is the one that a new player runs with.
class CharacterLibrary final : public Component {
public:
    std::vector<Ref<CharacterInstance>> characterList;
    std::vector<Ref<CharacterBundleInstance>> bundleList;
    Ref<CharacterInstance> testAddChar;  ///< a developer's key adds its icon to the carousel

    static void Describe(Schema<CharacterLibrary>& schema);
    void Validate(const Json& where, const Reader&) const override;

    void SaveSkinOrder();
};

/// The catalogue of hats. The first stands for wearing none.
class HatLibrary final : public Component {
public:
    std::vector<Ref<HatInstance>> hatList;

    static void Describe(Schema<HatLibrary>& schema);
    void Validate(const Json& where, const Reader&) const override;

    void SaveHatOrder();
};

/// The first record with that `refName`, if there is one.
template <class Record>
Ref<Record> FindByRefName(const std::vector<Ref<Record>>& records, std::string_view refName) {
    for (const Ref<Record>& record : records) {
        if (record->refName == refName) return record;
    }
    return nullptr;
}

}  // namespace klomb
