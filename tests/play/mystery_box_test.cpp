#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/rewards/mystery_box_spawner.h"
#include "game/frontend/rewards/trunk_drag_me.h"
#include "game/frontend/rewards/trunk_drop_me.h"
#include "game/level/clutter/employee_collision.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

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
        Burst();
        Play("wait 4");
    }
    void Burst() {
        Play("drag BoxIcon Trunk; wait 1.1");
        const int taps = Spawner().GetTapsToOpenRemaining();
        for (int tap = 0; tap <= taps; ++tap) Play("tap TapZone");
        EXPECT_FALSE(Shown("TapZone"));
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
    EXPECT_TRUE(Shown("BreakRoom"));
    Play("back; wait 0.5");
    EXPECT_FALSE(Shown("Boxes"));
    EXPECT_FALSE(Shown("BreakRoom"));
    EXPECT_TRUE(Shown("Menu"));
    const Button& entry = *GetScene().Find<Button>("BoxesButton");
    Play("wait 0.45");
    EXPECT_FALSE(entry.interactable);
    Play("wait 0.1");
    EXPECT_TRUE(entry.interactable);
    Play("tap BoxesButton; wait 1");
    EXPECT_TRUE(Shown("Boxes"));
    EXPECT_TRUE(Shown("BreakRoom"));
}

// Only a box dragged from the panel opens one: a drop that no drag of it staged, or a drag
// that starts elsewhere, leaves the room as it was.
TEST_F(MysteryBox, ADropThatNoDragOfTheBoxStagedDoesNothing) {
    Prefs().SetInt("BOX_current", 2);
    EnterRoom();
    TrunkDropMe& trunk = *GetScene().Find<TrunkDropMe>("Trunk");
    EXPECT_FALSE(trunk.IsBoxStaged());
    trunk.OnDrop({.position = {360, 640}, .dragged = GetScene().Find("BoxIcon")});
    Play("drag 360,900 Trunk; wait 1");
    EXPECT_FALSE(Spawner().GetSpawnedGift());
    EXPECT_TRUE(Shown("DropZone"));
    EXPECT_THAT(Fired("AUDIO_PLAY_SOUNDEFFECT"), testing::Not(Contains("spawnGift")));

    Play("drag BoxIcon Trunk; wait 0.1");
    EXPECT_TRUE(Spawner().GetSpawnedGift());
    EXPECT_FALSE(Shown("DropZone"));
    EXPECT_FALSE(trunk.IsBoxStaged());
}

// While the box is dragged a small copy of it follows the finger, letting the trunk below it take
// the drop, and the trunk lights up under it.
TEST_F(MysteryBox, ADraggedBoxLightsUpTheTrunkAndDropsAGiftThere) {
    Prefs().SetInt("BOX_current", 1);
    EnterRoom();
    const Image& glow = *GetScene().Find<Image>("Glow");
    const Color normal = glow.color;
    Play("hold BoxIcon; wait 0.1; hold 360,900; wait 0.1; hold Trunk; wait 0.1");
    const Ref<Object> icon = GetScene().Find<TrunkDragMe>("BoxIcon")->DraggingIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name, "icon");
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0.4f);
    EXPECT_NE(glow.color, normal);
    Play("release; wait 0.1");
    EXPECT_FALSE(icon);
    EXPECT_EQ(glow.color, normal);
    EXPECT_TRUE(Spawner().GetSpawnedGift());
    EXPECT_TRUE(GetScene().Find("Smoke Puff"));
}

// The note on the panel follows the finger while it is held, and springs back when let go.
TEST_F(MysteryBox, TheBreakNoteFollowsTheFingerAndSpringsBack) {
    EnterRoom();
    const Object& note = *GetScene().Find("BreakNote");
    const Vec3 rest = note.Position();
    // Pressed in its middle and moved to 200,300 from the top left, which is 980 up.
    Play("hold BreakNote; wait 0.1; hold 200,300; wait 0.1");
    EXPECT_NEAR(note.Position().x, 200, 1);
    EXPECT_NEAR(note.Position().y, 980, 1);
    Play("release; wait 0.1");
    EXPECT_EQ(note.Position(), rest);
}

// Each tap sounds a step higher; the gift opens on the tap after the drawn number.
TEST_F(MysteryBox, ALegendaryGiftDrawnWithSixTapsOpensOnTheSeventh) {
    Prefs().SetInt("BOX_current", 1);
    Prefs().SetInt("BOX_spawnedCurrentCache", 2);
    EnterRoom();
    GetScene().Find<GameController>(objects::kGameController)->tapsToOpenLegendary = {6, 7};
    Play("drag BoxIcon Trunk; wait 1.1");
    ASSERT_EQ(Spawner().GetCurrentGiftRarity(), 2);
    ASSERT_EQ(Spawner().GetTapsToOpenRemaining(), 6);
    for (int tap = 0; tap < 6; ++tap) Play("tap TapZone; wait 0.2");
    EXPECT_THAT(Fired("MYSTERY_BOX_OPENED"), IsEmpty());
    EXPECT_THAT(Fired("AUDIO_PLAY_SOUNDEFFECT_PITCH"),
                ElementsAre("giftTapInc 0.50", "giftTapInc 0.65", "giftTapInc 0.80",
                            "giftTapInc 0.95", "giftTapInc 1.10", "giftTapInc 1.25"));
    Play("tap TapZone");
    EXPECT_THAT(Fired("MYSTERY_BOX_OPENED"), SizeIs(1));
    EXPECT_THAT(Fired("AUDIO_PLAY_SOUNDEFFECT_PITCH"), SizeIs(6));
}

// The burst throws every employee of the room to the floor, and none of them pays out.
TEST_F(MysteryBox, TheBurstKnocksTheStaffOverWithoutGems) {
    Prefs().SetInt("BOX_current", 1);
    EnterRoom();
    const std::vector<Ref<EmployeeCollision>> staff =
        Spawner().GetBreakRoom()->AllBelow<EmployeeCollision>();
    ASSERT_THAT(staff, testing::Not(IsEmpty()));
    const Ref<Object> room = Spawner().GetBreakRoom();
    OpenBox();
    for (const Ref<EmployeeCollision>& employee : staff) EXPECT_TRUE(employee->isGiftboxMenu);
    EXPECT_THAT(Fired("EMPLOYEE_HIT"), IsEmpty());
    EXPECT_EQ(Stored("GEMS_current"), 0);
    Play("tap RewardCloseButton; wait 1");
    EXPECT_NE(Spawner().GetBreakRoom(), room);
    EXPECT_FALSE(Spawner().GetSpawnedGift());
    EXPECT_TRUE(Shown("DropZone"));
}

// Until the prize is granted, a game that is closed keeps the box and the gift's rarity.
TEST_F(MysteryBox, TappingTheDroppedGiftOpenGrantsItsPrizeAndUsesTheBoxUpWithIt) {
    Prefs().SetInt("BOX_current", 2);
    EnterRoom();
    Burst();
    EXPECT_EQ(Stored("BOX_current"), 2);
    EXPECT_EQ(Stored("BOX_spawnedCurrentCache"), Spawner().GetCurrentGiftRarity());
    Play("wait 4");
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
