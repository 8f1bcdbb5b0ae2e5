#include "game/character/selection/character_icon_loader.h"

#include "engine/graphics/material.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/selection/character_select_icon.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;

// Three more characters, all locked, in this catalogue order: "zed" comes with a hat, "amy" with
// none, and "ghost" stays out of sight until unlocked; and a bundle of the first.
constexpr std::string_view kCast = R"({"children": [
  {"name": "hat_test", "components": {"HatInstance": {"refName": "hat_test", "hatIcon": "icon:crown"}}},
  {"base": "characters/_entry", "name": "zed", "with": {"id": "norm", "displayName": "Zed"},
   "components": {"CharacterInstance": {"refName": "zed", "isUnlockedByDefault": false, "defaultHat": "#hat_test"}}},
  {"base": "characters/_entry", "name": "amy", "with": {"id": "priya", "displayName": "Amy"},
   "components": {"CharacterInstance": {"refName": "amy", "isUnlockedByDefault": false, "defaultHat": null}}},
  {"base": "characters/_entry", "name": "ghost", "with": {"id": "doris", "displayName": "Ghost"},
   "components": {"CharacterInstance": {"refName": "ghost", "isUnlockedByDefault": false, "hideIfLocked": true, "defaultHat": null}}},
  {"name": "bundle_test", "components": {"CharacterBundleInstance": {"refName": "bundle_test", "bundledCharacters": ["../zed"]}}},
  {"components": {"Canvas": {}}, "children": [
    {"base": "screens/parts/carousel", "name": "TestCarousel", "components": {"Rect": {"anchor": "Left", "offset": [32, 0]}}},
    {"name": "Icons", "components": {"CharacterIconLoader": {
      "characterIconPrefab": "screens/parts/character_icon", "bundleIconPrefab": "screens/parts/bundle_icon",
      "characterIconList": "#TestCarousel"}}}]}]})";

/// The real game, booted again with its four free characters, those three and the bundle in its
/// catalogue, and a carousel of its icons down the left of the screen.
class CharacterIcons : public PlayFixture {
protected:
    void Load() {
        Play("wait 2");
        Scene& scene = GetScene();
        scene.Spawn(scene.GetContent().Load<Template>(Json::Parse(kCast, "test")));
        // The shipped cast is cut to its four free characters, so that the order is the fixture's.
        CharacterLibrary& library = *scene.Find<CharacterLibrary>(objects::kCharacterLibrary);
        library.characterList.resize(4);
        library.bundleList.clear();
        for (const char* name : {"zed", "amy", "ghost"}) {
            library.characterList.push_back(scene.Find<CharacterInstance>(name));
        }
        library.bundleList.push_back(scene.Find<CharacterBundleInstance>("bundle_test"));
        // The staff screen's own carousel has icons of the first four already.
        for (const auto& character : library.characterList) character->SetIsInIconList(false);
        CharacterLoader& loader = Characters(scene);
        loader.SetSkins();
        loader.SetSkinsLockLists();
        Icons().Load(loader, library.characterList, library.bundleList, loader.GetCurrentSkin());
    }
    CharacterIconLoader& Icons() { return *GetScene().Find<CharacterIconLoader>("Icons"); }
    CharacterInstance& Character(std::string_view name) {
        return *GetScene().Find<CharacterInstance>(name);
    }
    /// Icons share their names with the catalogue's entries.
    CharacterSelectIcon& Icon(std::string_view name) {
        return *Icons().GetCharacterIconFromInstance(Character(name));
    }
    /// The icons' names, from the top of the carousel.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const auto& icon : GetScene().Find("TestCarousel")->Find("Content")->Children()) {
            names.push_back(icon->name);
        }
        return names;
    }
};

TEST_F(CharacterIcons, BundlesComeFirstThenTheMostPlayedThenTheLockedInCatalogueOrder) {
    // Equal scores go by the order of unlocking; those unlocked from the start have -1.
    Prefs().SetFloat("SCORE_priya_cumulative", 50);
    Prefs().SetFloat("SCORE_doris_cumulative", 50);
    Prefs().SetInt("OTH_priya_unlockOrder", 3);
    Prefs().SetInt("OTH_doris_unlockOrder", 2);
    Prefs().SetInt("OTH_chad_unlockOrder", 1);
    Load();
    EXPECT_THAT(Order(),
                ElementsAre("norm", "priya", "doris", "chad", "zed", "amy", "bundle_test"));

    Icons().SortCharacterIcons();
    EXPECT_THAT(Order(),
                ElementsAre("bundle_test", "doris", "priya", "norm", "chad", "zed", "amy"));
    Play("wait 0.1");
    // The carousel stays on the current character, also when a bundle's icon goes.
    EXPECT_NEAR(Icon("norm").Owner().Position().y, 640, 0.01f);
    Icons().UnlockBundleIcon(*GetScene().Find<CharacterBundleInstance>("bundle_test"));
    Icons().SortCharacterIcons();
    Play("wait 0.1");
    EXPECT_THAT(Order(), ElementsAre("doris", "priya", "norm", "chad", "zed", "amy"));
    EXPECT_NEAR(Icon("norm").Owner().Position().y, 640, 0.01f);
}

TEST_F(CharacterIcons, ALockedIconShowsTheHatThatComesWithItUntilItIsUnlocked) {
    Prefs().SetInt("OTH_doris_currentVariant", 2);
    Load();
    EXPECT_TRUE(Icon("doris").goldSkinSparkles->IsActive());
    EXPECT_FALSE(Icon("doris").silverSkinSparkles->IsActive());
    EXPECT_EQ(Icon("doris").headIcon->sprite, Character("doris").skinIconGold);

    const auto hatShown = [&](std::string_view name) {
        return Icon(name).hatCircleObject->IsActive();
    };
    EXPECT_TRUE(hatShown("zed"));
    EXPECT_EQ(Icon("zed").hatCircleHatIcon->sprite,
              GetScene().Find<HatInstance>("hat_test")->hatIcon);
    EXPECT_FALSE(hatShown("amy"));
    EXPECT_FALSE(hatShown("norm"));
    EXPECT_TRUE(Icon("zed").headIcon->material->greyscale);
    EXPECT_FALSE(Icon("norm").headIcon->material);

    Store().UnlockSkin(Character("zed"));
    Icons().UnlockCharacterIcon(Character("zed"));
    EXPECT_FALSE(hatShown("zed"));
    EXPECT_FALSE(Icon("zed").headIcon->material);
    EXPECT_EQ(Icon("zed").headIcon->color, kWhite);
}

TEST_F(CharacterIcons, AHiddenCharacterGetsItsIconOnceUnlocked) {
    Prefs().SetFloat("SCORE_ghost_cumulative", 10);
    Load();
    Icons().SortCharacterIcons();
    EXPECT_FALSE(Icons().GetCharacterIconFromInstance(Character("ghost")));

    Store().UnlockSkin(Character("ghost"));
    Icons().AddCharacterIconToList(Character("ghost"));
    Icons().AddCharacterIconToList(Character("ghost"));  // a second adds nothing
    Characters(GetScene()).SetSkinsLockLists();
    Icons().SortCharacterIcons();
    const std::vector<std::string> order = Order();
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order[1], "ghost");  // the most played
    EXPECT_FALSE(Icon("ghost").IsLocked());
}

}  // namespace
}  // namespace klomb
