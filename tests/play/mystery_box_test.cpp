#include "engine/ui/button.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/mystery_box_spawner.h"
#include "game/frontend/rewards/trunk_drag_me.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// The real game with a box bought or held, opened in the break room.
class MysteryBox : public PlayFixture {
protected:
    MysteryBoxSpawner& Spawner() {
        return *GetScene().Find<MysteryBoxSpawner>(objects::kMysteryBoxController);
    }
    int Stored(std::string_view key) { return Prefs().GetInt(key); }
    bool Shown(std::string_view name) { return GetScene().Find(name)->IsActive(); }
    void EnterRoom() { Play("wait 3; tap BoxesButton; wait 1"); }
    /// Drops a box, and taps the gift until it bursts; the reward screen then shows its prize.
    void OpenBox() {
        Play("drag BoxIcon Trunk; wait 1.1");
        const int taps = Spawner().GetTapsToOpenRemaining();
        for (int tap = 0; tap <= taps; ++tap) Play("tap TapZone");
        EXPECT_FALSE(Shown("TapZone"));
        Play("wait 4");
    }
};

TEST_F(MysteryBox, ABoxCostsAThousandGemsAndIsRefusedToAShortWallet) {
    const struct {
        int gems, gemsAfter, boxesAfter;
        bool refused;
    } cases[] = {{1000, 0, 1, false}, {999, 999, 0, true}};
    for (const auto& [gems, gemsAfter, boxesAfter, refused] : cases) {
        SCOPED_TRACE(gems);
        Prefs().SetInt("GEMS_current", gems);
        Prefs().SetInt("BOX_current", 0);
        Relaunch();
        EnterRoom();
        Play("tap BuyBoxButton; wait 0.5");
        EXPECT_EQ(Shown("NotEnoughBoxGems"), refused);
        EXPECT_EQ(Stored("GEMS_current"), gemsAfter);
        EXPECT_EQ(Stored("BOX_current"), boxesAfter);
        EXPECT_EQ(GetScene().Find<TrunkDragMe>("BoxIcon")->IsEnabled(), boxesAfter > 0);
    }
}

TEST_F(MysteryBox, TheBackKeyLeavesTheRoomWhichOpensAgainASecondLater) {
    EnterRoom();
    Play("back; wait 0.5");
    EXPECT_FALSE(Shown("Boxes"));
    EXPECT_TRUE(Shown("Menu"));
    Play("wait 0.6; tap BoxesButton; wait 1");
    EXPECT_TRUE(Shown("Boxes"));
}

TEST_F(MysteryBox, TappingTheDroppedGiftOpenGrantsItsPrizeAndUsesTheBoxUp) {
    Prefs().SetInt("BOX_current", 2);
    EnterRoom();
    OpenBox();
    EXPECT_THAT(Fired("MYSTERY_BOX_OPENED"), testing::SizeIs(1));
    EXPECT_THAT(Fired("GIVE_REWARD"), testing::Not(IsEmpty()));
    EXPECT_EQ(Stored("BOX_current"), 1);
    EXPECT_EQ(Stored("BOX_spawnedCurrentCache"), 3);
    EXPECT_EQ(Stored("BOX_totalOpened"), 1);
}

// Dropped, then the game closed before the gift opened: it comes back with the rarity it showed,
// and is opened as any other.
TEST_F(MysteryBox, AGiftLeftUnopenedComesBackWithItsRarityAfterARelaunch) {
    Prefs().SetInt("BOX_current", 1);
    EnterRoom();
    Play("drag BoxIcon Trunk");
    const int rarity = Spawner().GetCurrentGiftRarity();
    EXPECT_EQ(Stored("BOX_spawnedCurrentCache"), rarity);

    Relaunch();
    EnterRoom();
    OpenBox();
    EXPECT_EQ(Spawner().GetCurrentGiftRarity(), rarity);
    EXPECT_THAT(Fired("MYSTERY_BOX_OPENED"), testing::SizeIs(1));
    EXPECT_EQ(Stored("BOX_current"), 0);
    EXPECT_EQ(Stored("BOX_spawnedCurrentCache"), 3);
}

// A gift that came back from before a relaunch holds a prize of the rarity it shows.
TEST_F(MysteryBox, AGiftThatCameBackHoldsAPrizeOfItsRarity) {
    for (const auto& [rarity, circle] : {std::pair{1, "RareCircle"}, {2, "LegendaryCircle"}}) {
        SCOPED_TRACE(rarity);
        Prefs().SetInt("BOX_current", 1);
        Prefs().SetInt("BOX_spawnedCurrentCache", rarity);
        Relaunch();
        EnterRoom();
        OpenBox();
        EXPECT_EQ(Spawner().GetCurrentGiftRarity(), rarity);
        EXPECT_TRUE(Shown(circle));
        Play("tap RewardCloseButton; wait 1.5");
    }
}

}  // namespace
}  // namespace klomb
