#include "engine/graphics/light.h"
#include "engine/ui/button.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/character/selection/character_select_icon.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/frontend/menus/android_back_button.h"
#include "game/frontend/rewards/reward_panel.h"
#include "support/hire_template.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Norm and Priya come free. Zed and Tom are for hire, Tom with glasses of his own; Ann and Bob come
// only as a pair, Bob with shades. The crown is a hat on its own.
constexpr std::string_view kCharacters = R"({
  "name": "Character Library",
  "components": { "CharacterLibrary": {
    "characterList": ["norm", "priya", "zed", "tom", "ann", "bob"], "bundleList": ["bundle_pair"] } },
  "children": [
    { "base": "characters/_entry", "with": { "id": "norm", "displayName": "Norm" },
      "components": { "CharacterInstance": { "isUnlockedByDefault": true } } },
    { "base": "characters/_entry", "with": { "id": "priya", "displayName": "Priya", "rarity": "Rare" },
      "components": { "CharacterInstance": { "isUnlockedByDefault": true } } },
    { "base": "hire", "with": { "id": "zed", "displayName": "Zed Lux", "rarity": "Rare", "model": "chad" } },
    { "base": "hire", "with": { "id": "tom", "displayName": "Tom Tall", "hat": "hat_glasses", "model": "norm" } },
    { "base": "hire", "with": { "id": "ann", "displayName": "Ann Ode", "model": "doris" } },
    { "base": "hire", "with": { "id": "bob", "displayName": "Bob Bow", "hat": "hat_shades", "model": "chad" } },
    { "name": "bundle_pair", "components": { "CharacterBundleInstance": {
      "refName": "bundle_pair", "displayName": "Desk Buddies", "bundledCharacters": ["#ann", "#bob"],
      "bundleIcon": { "template": "characters/doris", "frame": "#head_controller" } } } }
  ]
})";

constexpr std::string_view kHats = R"({
  "name": "Hat Library",
  "components": { "HatLibrary": { "hatList": ["hat_000", "hat_glasses", "hat_shades", "hat_crown"] } },
  "children": [
    { "name": "hat_000", "components": { "HatInstance": {
      "refName": "hat_000", "displayName": "No Hat", "hatIcon": "icon:close", "prefab": {}, "isUnlockedByDefault": true } } },
    { "name": "hat_glasses", "components": { "HatInstance": { "refName": "hat_glasses", "displayName": "Glasses",
      "hatIcon": "icon:glasses", "prefab": {}, "unlockOptions": "SkinOnly", "characterUnlockRefName": "tom" } } },
    { "name": "hat_shades", "components": { "HatInstance": { "refName": "hat_shades", "displayName": "Shades",
      "hatIcon": "icon:sunglasses", "prefab": {}, "rarity": "Rare", "unlockOptions": "SkinOnly", "characterUnlockRefName": "bob" } } },
    { "name": "hat_crown", "components": { "HatInstance": { "refName": "hat_crown", "displayName": "Crown",
      "hatIcon": "icon:crown", "prefab": {}, "rarity": "Legendary" } } }
  ]
})";

/// The real game on a catalogue of its own, with locked characters and hats to win.
class Rewards : public PlayFixture {
protected:
    Rewards() { LaunchAfresh(); }

    /// With nothing saved.
    void LaunchAfresh() {
        driver.LaunchEmpty();
        Prefs().EraseAll();
        Content& content = GetScene().GetContent();
        ProvideHireTemplate(content);
        content.Provide("scenes/character_library.json", std::string(kCharacters));
        content.Provide("scenes/hat_library.json", std::string(kHats));
        driver.GetApp().Boot();
    }
    void Boot() { Play("wait 3"); }
    void Give(RewardType type, const std::string& data) {
        Events::GIVE_REWARD.FireEvent(type, data);
    }
    int Stored(const std::string& key) { return Prefs().GetInt(key); }
    template <class T>
    T& Find(std::string_view name) {
        return *GetScene().Find<T>(name);
    }
};

// Each clip grants in its first frame, so a price and what it bought are stored together; then
// nothing more is granted, however long the screen stays or however it is left.
TEST_F(Rewards, GrantsEachKindOfRewardOnceInTheFrameItIsShown) {
    const struct {
        RewardType type;
        std::string data;
        std::string shown;
        std::vector<std::pair<std::string, int>> stored;
    } cases[] = {
        {RewardType::Gems, "300,4", "+300", {{"GEMS_current", 300}, {"GEMS_sourceMissions", 300}}},
        {RewardType::MysteryBox, "2", "+2", {{"BOX_current", 2}, {"BOX_lifetime", 2}}},
        {RewardType::Skin,
         "zed",
         "Zed Lux",
         {{"SKIN_zed_unlocked", 1}, {"STATS_skinsUnlocked", 1}}},
        {RewardType::Hat,
         "hat_crown",
         "Crown",
         {{"HAT_hat_crown_unlocked", 1}, {"STATS_hatsUnlocked", 1}}},
        {RewardType::SkinAndHat,
         "tom*hat_glasses",
         "+ Glasses",
         {{"SKIN_tom_unlocked", 1}, {"HAT_hat_glasses_unlocked", 1}, {"STATS_hatsUnlocked", 1}}},
        {RewardType::Bundle,
         "bundle_pair",
         "Desk Buddies",
         {{"SKIN_ann_unlocked", 1},
          {"SKIN_bob_unlocked", 1},
          {"HAT_hat_shades_unlocked", 1},
          {"STATS_skinsUnlocked", 2},
          {"STATS_hatsUnlocked", 1}}},
    };
    for (const auto& [type, data, shown, stored] : cases) {
        SCOPED_TRACE(data);
        LaunchAfresh();
        Boot();
        Give(type, data);
        driver.Step();
        for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;

        Play("wait 1");
        EXPECT_THAT(Texts(), Contains(shown));
        Play("tap RewardCloseButton; tap RewardCloseButton; wait 1");  // a second tap as it goes
        EXPECT_THAT(Texts(), Not(Contains(shown)));
        EXPECT_THAT(Fired("REWARD_EXIT"), ElementsAre("false"));
        for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
    }
}

TEST_F(Rewards, PaysTheBountyOfAPrizeOwnedAlreadyOnceHoweverTheScreenIsLeft) {
    enum class Leaving { CollectingTwice, Closing, LosingFocus };
    const struct {
        RewardType type;
        std::string data;
        Leaving leaving;
        int bounty;
    } cases[] = {
        {RewardType::Skin, "priya", Leaving::CollectingTwice, 500},
        {RewardType::Skin, "norm", Leaving::Closing, 250},
        {RewardType::SkinAndHat, "norm*hat_glasses", Leaving::LosingFocus, 250},  // no glasses
    };
    for (const auto& [type, data, leaving, bounty] : cases) {
        SCOPED_TRACE(data);
        LaunchAfresh();
        Boot();
        Give(type, data);
        driver.Step();  // stored with the reward, as a game killed before the prompt finds it
        EXPECT_EQ(Stored("GEMS_sourceDuplicates"), bounty);
        Play("wait 1");
        EXPECT_THAT(Texts(), Contains(fmt::format("+{}", bounty)));
        if (leaving == Leaving::CollectingTwice) {
            Play("tap CollectBountyButton");
            Find<Button>("CollectBountyButton").Click();
        }
        if (leaving == Leaving::LosingFocus) {
            driver.GetApp().SetPresence(false, false);
            EXPECT_EQ(Stored("GEMS_sourceDuplicates"), bounty);
            driver.GetApp().SetPresence(true, false);
        }
        Play("wait 0.5; tap RewardCloseButton; wait 1");

        EXPECT_THAT(Fired("GEMS_COLLECTED"), ElementsAre(fmt::format("{} 5", bounty)));
        EXPECT_EQ(Stored("GEMS_sourceDuplicates"), bounty);
        EXPECT_EQ(Stored("HAT_hat_glasses_unlocked"), 0);
        EXPECT_EQ(Stored("STATS_skinsUnlocked"), 0);
    }
}

// The badge on the menu's Boxes button counts the boxes held, which never fall below none.
TEST_F(Rewards, APrizeFromABoxUsesItUpAndOtherRewardsLeaveTheBoxes) {
    Prefs().SetInt("BOX_current", 3);
    Boot();
    const Object& badge = *GetScene().Find("BoxesBadge");
    EXPECT_TRUE(badge.IsActive());
    EXPECT_THAT(Texts(), Contains("3"));

    Find<RewardPanel>("RewardScreen").SetIsFromMysteryBox(true);
    Give(RewardType::Gems, "2000,2");
    Play("wait 1; tap RewardCloseButton; wait 1");
    EXPECT_EQ(Stored("BOX_current"), 2);

    Give(RewardType::Hat, "hat_crown");  // as a mission gives it
    Play("wait 1; tap RewardCloseButton; wait 1");
    EXPECT_EQ(Stored("BOX_current"), 2);
    EXPECT_THAT(Fired("REWARD_EXIT"), ElementsAre("true", "false"));

    // A duplicate from a box is paid for in the frame the box is used up.
    Find<RewardPanel>("RewardScreen").SetIsFromMysteryBox(true);
    Give(RewardType::Hat, "hat_crown");
    driver.Step();
    EXPECT_EQ(Stored("BOX_current"), 1);
    EXPECT_GT(Stored("GEMS_sourceDuplicates"), 0);
    Play("wait 1; tap RewardCloseButton; wait 1");

    Events::MYSTERY_BOXES_COLLECTED.FireEvent(-5);
    EXPECT_EQ(Stored("BOX_current"), 0);
    EXPECT_FALSE(badge.IsActive());
    Events::MYSTERY_BOXES_COLLECTED.FireEvent(1);
    EXPECT_TRUE(badge.IsActive());
    EXPECT_EQ(Stored("BOX_lifetime"), 1);
}

// An unlock lights the runner as the character screen does; leaving the reward puts back the light
// of whatever screen it covered.
TEST_F(Rewards, LeavesTheLightOfTheScreenBeneath) {
    for (const auto& [beneath, mainLight] : {std::pair{"mainMenu", true}, {"charSelect", false}}) {
        SCOPED_TRACE(beneath);
        LaunchAfresh();
        Boot();
        SetBackKeyState(GetScene(), beneath);
        LightingController& lighting = Find<LightingController>(objects::kLighting);
        Give(RewardType::Skin, "zed");
        driver.Step();
        mainLight ? lighting.CharacterSelectLightingUnlocked() : lighting.MainLighting();
        Play("wait 1; back; wait 1");
        EXPECT_THAT(Fired("REWARD_EXIT"), ElementsAre("false"));
        EXPECT_EQ(lighting.lightMain->IsEnabled(), mainLight);
    }
}

using StaffScreen = PlayFixture;

// Hiring on the staff screen: the price and the hire are stored in the frame of the confirming tap,
// and the screen keeps its own light once the reward has gone.
TEST_F(StaffScreen, AHireIsPaidAndStoredInOneFrameAndTheScreenKeepsItsLight) {
    Prefs().SetInt("GEMS_current", 600);  // Kevin, a common hire, costs 500
    Play("wait 3; tap CharactersButton; wait 1");
    Play("tap doris; wait 1.5; tap chad; wait 1.5");  // the carousel goes on to Kevin
    const CharacterInstance& kevin = *Characters(GetScene()).GetSkinFromRefName("kevin");
    const Vec3 icon = GetScene()
                          .Find<CharacterIconLoader>(objects::kCharacterLoader)
                          ->GetCharacterIconFromInstance(kevin)
                          ->Owner()
                          .Position();
    Play(fmt::format("tap {},{}; wait 1.5", icon.x, 1280 - icon.y));
    Play("tap BuyCharacterButton; wait 0.5");
    Play("tap ConfirmBuyButton");
    EXPECT_EQ(Prefs().GetInt("GEMS_current"), 100);
    EXPECT_EQ(Prefs().GetInt("SKIN_kevin_unlocked"), 1);

    Play("wait 1");
    EXPECT_THAT(Texts(), Contains("Kevin"));
    Play("tap RewardCloseButton; wait 1");
    EXPECT_THAT(Fired("REWARD_EXIT"), ElementsAre("false"));
    EXPECT_FALSE(GetScene().Find<LightingController>(objects::kLighting)->lightMain->IsEnabled());
    EXPECT_TRUE(GetScene().Find("SelectButton")->IsActive());
}

}  // namespace
}  // namespace klomb
