/*
 * Checks the character and hat libraries that the game ships, not the code that uses them. The
 * fixture registers the game's types and spawns both library scenes, then the tests walk the lists
 * of characters and bundles. `SCOPED_TRACE` adds the entry's name to a failure, so a broken entry
 * can be found in the data.
 */
#include <map>
#include <set>

#include "game/character/catalogue/libraries.h"
#include "game/game.h"
#include "support/stage.h"

namespace klomb {
namespace {

using Power = CharacterInstance::CharacterPower;
using Unlock = CharacterInstance::UnlockOptions;

class ShippedCharacters : public testing::Test, public Stage {
protected:
    ShippedCharacters() {
        RegisterGame(content.Types());
        // Together, as in the game, for the characters' hats are found in the hat library.
        Spawn(
            R"({"children": [{"base": "scenes/hat_library"}, {"base": "scenes/character_library"}]})");
        // The search may find nothing, and a constructor cannot use `ASSERT_TRUE`, so the tests
        // check the pointer before they use it.
        library = scene.Find<CharacterLibrary>("Character Library").Get();
    }

    const CharacterLibrary* library = nullptr;
};

// What the selection screen, the reward screen and the runner's sounds take from every entry.
TEST_F(ShippedCharacters, EveryOneHasItsRunnerThreeIconsAndAVoiceOfItsOwn) {
    ASSERT_TRUE(library);
    // Maps a greeting to the first character that uses it. When a later one brings the same sound,
    // `emplace` adds nothing, `isNew` is false and `heard` names the earlier character.
    std::map<const Sound*, std::string> voices;
    for (const Ref<CharacterInstance>& character : library->characterList) {
        SCOPED_TRACE(character->refName);
        EXPECT_FALSE(character->displayName.empty());
        EXPECT_TRUE(character->spawnPrefab);
        for (int variant : {CharacterInstance::kNormalVariant, CharacterInstance::kSilverVariant,
                            CharacterInstance::kGoldVariant}) {
            EXPECT_TRUE(character->VariantIcon(variant)) << "variant " << variant;
        }
        // Stops the test if a sound is missing, since the checks below compare pointers and two
        // missing sounds would look like a shared one.
        ASSERT_TRUE(character->skinSelectSound && character->deathSound);
        EXPECT_NE(character->skinSelectSound.Get(), character->deathSound.Get());
        EXPECT_FALSE(character->footstepSounds.empty());
        const auto [heard, isNew] =
            voices.emplace(character->skinSelectSound.Get(), character->refName);
        EXPECT_TRUE(isNew) << "greets like " << heard->second;
        // A name of "-" stands for no mission here, which matters only to characters that a
        // mission alone unlocks.
        if (character->unlockOptions == Unlock::MissionOnly) {
            EXPECT_NE(character->unlockMissionName, "-") << "its lock panel names no mission";
        }
    }
}

// A new player can try each ability at once, and a bundle that held a free character would be
// no offer at all.
TEST_F(ShippedCharacters, OneOfEachAbilityIsFreeAndEveryBundleSellsOnlyLockedOnes) {
    ASSERT_TRUE(library);
    // A multiset keeps duplicates, so a second free character with `Power::Walk` fails the
    // comparison, which a plain set would hide. The order in the library does not matter.
    std::multiset<Power> free;
    for (const Ref<CharacterInstance>& character : library->characterList) {
        if (character->isUnlockedByDefault) free.insert(character->ability);
    }
    EXPECT_EQ(free, (std::multiset{Power::Walk, Power::Jump, Power::Rich, Power::Lunge}));

    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(library->bundleList.empty());
    for (const Ref<CharacterBundleInstance>& bundle : library->bundleList) {
        SCOPED_TRACE(bundle->refName);
        EXPECT_TRUE(bundle->bundleIcon);
        ASSERT_FALSE(bundle->bundledCharacters.empty());
        for (const Ref<CharacterInstance>& character : bundle->bundledCharacters) {
            // Looking up the name must lead back to this character, so a bundle cannot sell one
            // that the library does not list.
            EXPECT_EQ(FindByRefName(library->characterList, character->refName), character);
            EXPECT_FALSE(character->isUnlockedByDefault) << character->refName;
            // A character tied to a mission has another value here and may not be part of a
            // bundle.
            EXPECT_EQ(character->unlockOptions, Unlock::Any) << character->refName;
        }
    }
}

}  // namespace
}  // namespace klomb
