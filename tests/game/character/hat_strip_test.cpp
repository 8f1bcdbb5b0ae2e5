#include <fstream>

#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/ui/rect.h"
#include "game/character/camera/lighting_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_icon_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/gems_controller.h"
#include "support/folders.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A small catalogue of its own: one hat of each lock, and a rarity of each. The shipped hats stay
// in the scene, so that the characters find theirs, but out of the catalogue.
constexpr std::string_view kLibrary = R"({
  "base": "scenes/shipped_hat_library",
  "components": { "HatLibrary": { "hatList": [
    "hat_000", "hat_alpha", "hat_beta", "hat_gamma", "hat_delta", "hat_epsilon"] } },
  "children": [
    { "name": "hat_alpha", "components": { "HatInstance": {
      "refName": "hat_alpha", "displayName": "Alpha", "prefab": "hats/test" } } },
    { "name": "hat_beta", "components": { "HatInstance": {
      "refName": "hat_beta", "displayName": "Beta", "rarity": "Rare", "prefab": "hats/test",
      "hatEffect": "DoubleJumpHeight", "effectTitle": "High jumper", "effectString": "Jumps go higher." } } },
    { "name": "hat_gamma", "components": { "HatInstance": {
      "refName": "hat_gamma", "displayName": "Gamma", "rarity": "Legendary", "prefab": "hats/test",
      "unlockOptions": "MysteryBoxOnly" } } },
    { "name": "hat_delta", "components": { "HatInstance": {
      "refName": "hat_delta", "displayName": "Delta", "prefab": "hats/test", "unlockOptions": "MissionOnly" } } },
    { "name": "hat_epsilon", "components": { "HatInstance": {
      "refName": "hat_epsilon", "displayName": "Epsilon", "rarity": "Rare", "prefab": "hats/test" } } }
  ]
})";

constexpr std::string_view kHat = R"({ "layer": 13, "components": {
  "HatPhysics": {}, "RigidBody": { "isKinematic": true }, "BoxCollider": { "size": 0.5 },
  "MeshRenderer": { "model": [{ "box": 0.5, "on": [0, 0, 0] }] } } })";

/// The real game with that catalogue, and Norm on the selection screen.
class HatStrip : public PlayFixture {
protected:
    HatStrip() { Launch(); }

    /// A player's second launch of a new installation; the store may be filled before the first
    /// frame.
    void Launch() {
        driver.LaunchEmpty();
        Prefs().EraseAll();
        Prefs().SetString("MASTER_FirstPlay", "Y");
        std::ifstream shipped(ContentFolder() / "scenes/hat_library.json");
        GetScene().GetContent().Provide("scenes/shipped_hat_library.json",
                                        {std::istreambuf_iterator<char>(shipped), {}});
        GetScene().GetContent().Provide("scenes/hat_library.json", std::string(kLibrary));
        GetScene().GetContent().Provide("hats/test.json", std::string(kHat));
        driver.GetApp().Boot();
    }
    void Own(std::string_view hat) { Prefs().SetInt(fmt::format("HAT_{}_unlocked", hat), 1); }
    void Wear(std::string_view hat) { Prefs().SetString("OTH_norm_hatEquipped", hat); }

    HatLoader& Hats() { return *GetScene().Find<HatLoader>(objects::kCharacterLoader); }
    HatInstance& Hat(std::string_view name) { return *Hats().GetHatFromRefName(name); }
    int Wallet() { return GetScene().Find<GemsController>(objects::kGemsPanel)->GetCurrentGems(); }
    /// What Norm is stored as wearing, and what is on the runner's head.
    std::string Stored() { return Prefs().GetString("OTH_norm_hatEquipped"); }
    std::string OnHead() {
        const Ref<Object> hat = Hats().GetCurrentHatGameObject();
        return hat ? hat->name : "";
    }
    bool Shown(std::string_view name) { return GetScene().Find(name)->IsActive(); }

    /// Scrolls the strip to the hat's icon first, as a player would.
    void TapHat(std::string_view hat) {
        Owner().Get<HatIconLoader>()->WarpScrollerToIcon(Hat(hat));
        Play(fmt::format("tap {}; wait 0.5", hat));
    }
    void Open() {
        Play("wait 3");
        Hats().HatSelectIn();
        Play("wait 0.6");
    }
    /// What the reward screen does once it has a hat to give.
    void Grant(std::string_view hat) {
        Store().UnlockHat(Hat(hat));
        Events::HAT_UNLOCKED.FireEvent(Hat(hat));
        Play("wait 0.1");
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const Ref<Rect>& icon : Owner().Get<HatIconLoader>()->GetIcons()) {
            names.push_back(icon->Owner().name);
        }
        return names;
    }
    Object& Owner() { return Hats().Owner(); }
};

TEST_F(HatStrip, ASecondTapTakesTheHatOffButOpeningTheStripDoesNot) {
    Own("hat_alpha");
    Open();
    TapHat("hat_alpha");
    EXPECT_EQ(Stored(), "hat_alpha");
    EXPECT_EQ(OnHead(), "hat_alpha");

    Play("tap HatsBackButton; wait 0.6");
    Hats().HatSelectIn();
    Play("wait 0.6");
    EXPECT_EQ(OnHead(), "hat_alpha");

    TapHat("hat_alpha");
    EXPECT_EQ(Stored(), "hat_000");
    EXPECT_EQ(OnHead(), "hat_000");
}

// Every way out of the strip puts the stored hat back on a runner that was trying one on.
TEST_F(HatStrip, ALockedHatIsOnlyTriedOn) {
    const struct {
        const char* hat;
        const char* exit;
    } kCases[] = {
        {"hat_beta", "tap HatsBackButton"},
        {"hat_beta", "back"},
        {"hat_gamma", "tap HatBoxesButton"},
    };
    for (const auto& [hat, exit] : kCases) {
        SCOPED_TRACE(exit);
        Launch();
        Own("hat_alpha");
        Wear("hat_alpha");
        Open();
        TapHat(hat);
        EXPECT_EQ(OnHead(), hat);
        EXPECT_EQ(Stored(), "hat_alpha");

        Play(fmt::format("{}; wait 0.6", exit));
        EXPECT_FALSE(Shown("HatStrip"));
        EXPECT_EQ(OnHead(), "hat_alpha");
        EXPECT_EQ(Stored(), "hat_alpha");
        EXPECT_THAT(Fired("APPLY_HAT_EFFECT"), Not(Contains("DoubleJumpHeight")));
    }
}

// A new hat goes on at once, also one that a reward brings while the strip is closed; a box's
// prize, and a hat owned already, change nothing but the strip's icons.
TEST_F(HatStrip, OnlyANewHatThatWasNotInABoxIsWornAtOnce) {
    const struct {
        bool open;
        bool fromBox;
        bool owned;
        const char* worn;
    } kCases[] = {
        {true, false, false, "hat_beta"},
        {true, true, false, "hat_alpha"},
        {true, false, true, "hat_alpha"},
        {false, false, false, "hat_beta"},
    };
    for (const auto& [open, fromBox, owned, worn] : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "open " << open << ", box " << fromBox << ", owned " << owned);
        Launch();
        Own("hat_alpha");
        Wear("hat_alpha");
        if (owned) Own("hat_beta");
        if (open) {
            Open();
            if (!fromBox && !owned) TapHat("hat_beta");  // on show while it is bought
        } else {
            Play("wait 3");
        }
        if (fromBox) Hats().SetHatUnlockedFromMB();
        Grant("hat_beta");
        EXPECT_EQ(Stored(), worn);
        EXPECT_EQ(OnHead(), worn);
        EXPECT_EQ(
            std::ranges::count(Hats().GetAllUnlockedHats(), Ref<HatInstance>(Hat("hat_beta"))), 1);
        EXPECT_THAT(Hats().GetAllLockedHats(), Not(Contains(Ref<HatInstance>(Hat("hat_beta")))));
        EXPECT_EQ(Order()[2], "hat_beta");  // after the no-hat icon and the first one owned
        // The lobby keeps its daylight.
        EXPECT_EQ(GetScene().Find<LightingController>(objects::kLighting)->lightMain->IsEnabled(),
                  !open);
    }
}

// The wallet may shrink while the confirmation is up; the purchase then fails, and costs nothing.
TEST_F(HatStrip, BuysAHatOnlyWithTheGemsStillThere) {
    const struct {
        int gems;
        int spentMeanwhile;
        bool offered;
        int left;
    } kCases[] = {
        {2500, 0, true, 0},
        {2499, 0, false, 2499},
        {2500, 1, true, 2499},
    };
    for (const auto& [gems, spentMeanwhile, offered, left] : kCases) {
        SCOPED_TRACE(testing::Message() << gems << " less " << spentMeanwhile);
        Launch();
        Prefs().SetInt("GEMS_current", gems);
        Open();
        TapHat("hat_beta");
        Play("tap BuyHatButton; wait 0.5");
        EXPECT_EQ(Shown("HatBuyDialog"), offered);
        EXPECT_EQ(Shown("HatBrokeDialog"), !offered);
        if (offered) {
            if (spentMeanwhile) Events::GEMS_COLLECTED.FireEvent(-spentMeanwhile, -1);
            Play("tap ConfirmHatBuyButton; wait 0.5");
        }
        EXPECT_EQ(Wallet(), left);
        EXPECT_EQ(Shown("HatBrokeDialog"), left != 0);
        EXPECT_EQ(Fired("GIVE_REWARD"), left == 0 ? std::vector<std::string>{"Hat hat_beta"}
                                                  : std::vector<std::string>{});
    }
}

TEST_F(HatStrip, ListsNoHatThenTheOwnedByUnlockOrderThenTheLockedByRarity) {
    Prefs().SetInt("HAT_hat_epsilon_unlocked", 1);
    Prefs().SetInt("OTH_hat_epsilon_hatUnlockOrder", 2);
    Prefs().SetInt("HAT_hat_delta_unlocked", 1);
    Prefs().SetInt("OTH_hat_delta_hatUnlockOrder", 1);
    Prefs().SetInt("STATS_hatsUnlocked", 2);
    Play("wait 3");
    EXPECT_THAT(Order(), ElementsAre("hat_000", "hat_delta", "hat_epsilon", "hat_alpha", "hat_beta",
                                     "hat_gamma"));

    Grant("hat_gamma");
    EXPECT_THAT(Order(), ElementsAre("hat_000", "hat_delta", "hat_epsilon", "hat_gamma",
                                     "hat_alpha", "hat_beta"));
    const auto& icons = Owner().Get<HatIconLoader>()->GetIcons();
    for (int i = 0; i < std::ssize(icons); ++i) EXPECT_EQ(icons[i]->Owner().SiblingIndex(), i);
}

// The badge follows the runner's hat, also when the next character spawns bareheaded.
TEST_F(HatStrip, TheRunBadgeShowsWhatTheHatDoes) {
    const struct {
        const char* worn;
        bool thenChad;
        bool badge;
    } kCases[] = {
        {"hat_beta", false, true},
        {"hat_alpha", false, false},
        {"hat_beta", true, false},
    };
    for (const auto& [worn, thenChad, badge] : kCases) {
        SCOPED_TRACE(worn);
        Launch();
        Own(worn);
        Wear(worn);
        Play("wait 3");
        if (thenChad) {
            Characters(GetScene())
                .SpawnCharacterSkinModel(*Characters(GetScene()).GetSkinFromRefName("chad"));
        }
        Play("tap StartButton; until CONTROL_STARTED; wait 1");
        if (badge) {
            EXPECT_THAT(Texts(), Contains("High jumper"));
        } else {
            EXPECT_THAT(Texts(), Not(Contains("Hat perk")));
        }
    }
}

// A helmet covers the hat until it is knocked off; then a death lets the hat fall.
TEST_F(HatStrip, AHelmetHidesTheHatAndADeathThrowsItOff) {
    Own("hat_alpha");
    Wear("hat_alpha");
    Play("wait 3; tap StartButton; until CONTROL_STARTED");
    Object& hat = *Hats().GetCurrentHatGameObject();
    const auto drawn = [&hat] { return hat.Get<MeshRenderer>()->IsEnabled(); };

    Object& helmet = GetScene().Spawn(GetScene().GetContent().Load<Template>("pickups/helmet"));
    Events::PICKUP_COLLECTED.FireEvent(helmet);
    EXPECT_FALSE(drawn());
    StrikeDown();  // the helmet takes it
    Play("wait 0.5");
    EXPECT_THAT(Fired("HELMET_COLLISION"), testing::SizeIs(1));
    EXPECT_TRUE(drawn());

    const float worn = hat.Position().y;
    EXPECT_FALSE(hat.Get<BoxCollider>()->IsEnabled());
    StrikeDown();
    Play("wait 2");
    EXPECT_TRUE(hat.Get<BoxCollider>()->IsEnabled());
    EXPECT_LT(hat.Position().y, worn - 1);

    // The body touches another helmet: the hat that fell off stays in sight.
    Events::PICKUP_COLLECTED.FireEvent(
        GetScene().Spawn(GetScene().GetContent().Load<Template>("pickups/helmet")));
    EXPECT_TRUE(drawn());
}

}  // namespace
}  // namespace klomb
