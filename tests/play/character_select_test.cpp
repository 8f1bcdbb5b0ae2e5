/*
 * Drives the staff screen in a running game by tapping its icons and buttons, then compares the
 * current skin, the stored preferences and the visible panels. The shared setup waits for boot,
 * locks one character in the live catalogue and then opens the screen. Two stored keys matter: one
 * follows whoever is being browsed, the other stays on the last character that may be played.
 * Tests that need a known character to fall back on therefore rest on an unlocked one before they
 * move to the locked one.
 */
#include <algorithm>

#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/libraries.h"
#include "game/character/selection/character_icon_loader.h"
#include "game/character/selection/character_select_icon.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using Unlock = CharacterInstance::UnlockOptions;

/// The staff screen, opened from the menu, with Chad still to be won: locked after boot, and won
/// as the test says.
class CharacterSelect : public PlayFixture {
protected:
    explicit CharacterSelect(Unlock chadUnlock = Unlock::Any) : _chadUnlock(chadUnlock) {}

    // The lock is kept in three places: the catalogue entry, the loader's lists and the icon. All
    // three are brought into line here, or the screen could show chad as locked in one place and
    // free in another. The entry's fields are set before the lists and icons are refreshed.
    void LockChad() {
        CharacterInstance& chad = Skin("chad");
        chad.isUnlockedByDefault = false;
        chad.unlockOptions = _chadUnlock;
        chad.unlockMissionName = "Clock 300 m in one shift";
        Loader().SetSkinsLockLists();
        auto& icons = *GetScene().Find<CharacterIconLoader>(objects::kCharacterLoader);
        icons.GetCharacterIconFromInstance(chad)->SetIsLocked(true);
        icons.SortCharacterIcons();
    }

    // The result of the search is dereferenced unchecked, so refName must be in the catalogue. A
    // reference comes back so that LockChad can edit the entry in place.
    CharacterInstance& Skin(std::string_view refName) {
        auto& library = *GetScene().Find<CharacterLibrary>(objects::kCharacterLibrary);
        return *FindByRefName(library.characterList, refName);
    }
    CharacterLoader& Loader() { return Characters(GetScene()); }
    bool Shown(std::string_view name) { return GetScene().Find(name)->IsActive(); }
    // Silver and Gold both have a child named Lock, so the search starts from the variant's own
    // object and not from the scene.
    bool Lock(std::string_view variant) {
        return GetScene().Find(variant)->Find("Lock")->IsActive();
    }
    std::string Pref(std::string_view key) { return Prefs().GetString(key); }
    long Swipes() {
        return std::ranges::count(Fired("AUDIO_PLAY_SOUNDEFFECT"), std::string("skinSwipe"));
    }

    // The wait comes first because LockChad needs the scene's objects in place, and the lock comes
    // before the tap so that the screen opens with chad already locked.
    void OpenScreen() {
        Play("wait 3");
        LockChad();
        Play("tap CharactersButton; wait 1");
    }
    /// Taps the character's icon, and lets the carousel come to rest on it.
    void RestOn(std::string_view refName) { Play(fmt::format("tap {}; wait 1.5", refName)); }

private:
    Unlock _chadUnlock;
};

TEST_F(CharacterSelect, RestingOnAnUnlockedCharacterMakesItThePlayableOne) {
    OpenScreen();
    // Opening the screen is silent, so the later count of 1 comes from the move to priya alone.
    EXPECT_EQ(Swipes(), 0);
    RestOn("priya");
    EXPECT_EQ(Swipes(), 1);
    EXPECT_EQ(Pref("OTH_currentSkinIndexPlayable"), "priya");
    EXPECT_TRUE(Shown("SelectButton"));
    EXPECT_TRUE(Shown("HatButton"));

    Play("tap SelectButton; wait 1");
    EXPECT_FALSE(Shown("Characters"));
    EXPECT_EQ(Loader().GetCurrentSkin().refName, "priya");
}

class LockedCharacter : public CharacterSelect, public testing::WithParamInterface<Unlock> {
protected:
    // GetParam is read while the fixture is being built, so the way to win chad is settled before
    // OpenScreen locks him.
    LockedCharacter() : CharacterSelect(GetParam()) {}
};

TEST_P(LockedCharacter, ShowsItsLockPanelAndCannotBeConfirmedNorLeftOnTheRunner) {
    OpenScreen();
    RestOn("priya");
    RestOn("chad");
    EXPECT_EQ(Loader().GetCurrentSkin().refName, "chad");
    EXPECT_EQ(Pref("OTH_currentSkinIndex"), "chad");
    // Browsing moves the current key even onto a locked character, but the playable key stays on
    // priya. Resting on her first is what gives this check a known value.
    EXPECT_EQ(Pref("OTH_currentSkinIndexPlayable"), "priya");

    const std::map<Unlock, std::string_view> panels{{Unlock::Any, "BuyCharacterButton"},
                                                    {Unlock::MysteryBoxOnly, "BoxShortcutButton"},
                                                    {Unlock::MissionOnly, "MissionLock"}};
    // All three panels are checked for each parameter: with MysteryBoxOnly, BoxShortcutButton must
    // be shown and the other two hidden.
    for (const auto& [unlock, panel] : panels) EXPECT_EQ(Shown(panel), unlock == GetParam());
    EXPECT_FALSE(Shown("SelectButton"));
    EXPECT_FALSE(Shown("HatButton"));
    if (GetParam() == Unlock::MissionOnly) {
        EXPECT_THAT(Texts(), Contains("Clock 300 m in one shift"));
    }

    // Neither the back key, nor the model, nor the icon again confirms it.
    Play("back; wait 1; tap 400,800; wait 1; tap chad; wait 1");
    EXPECT_TRUE(Shown("Characters"));

    // The on-screen button does leave, unlike the back key above, and the stage and the current
    // key both return to priya instead of keeping chad.
    Play("tap CharactersBackButton; wait 1");
    EXPECT_FALSE(Shown("Characters"));
    EXPECT_EQ(Loader().GetCurrentSkin().refName, "priya");
    EXPECT_EQ(Pref("OTH_currentSkinIndex"), "priya");
}

INSTANTIATE_TEST_SUITE_P(EachWayToWin, LockedCharacter,
                         testing::Values(Unlock::Any, Unlock::MysteryBoxOnly, Unlock::MissionOnly));

// The bundle's panel leaves whoever was browsed before it on stage, locked or not.
TEST_F(CharacterSelect, AClaimedCrewTakesTheStageFromALockedCharacter) {
    OpenScreen();
    RestOn("priya");
    RestOn("chad");
    Play("drag 110,300 110,1100; wait 2");  // a flick right up to the bundle at the top
    ASSERT_TRUE(Shown("BundlePartyPanel"));
    EXPECT_EQ(Swipes(), 3);  // once a card, however many it passed on the way
    // The bundle is a card but not a character, so resting on it changes neither the stage nor the
    // current skin.
    EXPECT_EQ(Loader().GetCurrentSkin().refName, "chad");
    Play("tap BundleClaimButton; wait 2.5; tap RewardCloseButton; wait 1.5");
    EXPECT_EQ(Loader().GetCurrentSkin().refName, "santa");

    Play("tap SelectButton; wait 1");
    EXPECT_FALSE(Shown("Characters"));
    EXPECT_EQ(Pref("OTH_currentSkinIndexPlayable"), "santa");
}

TEST_F(CharacterSelect, BuysWithEnoughGemsAndOtherwiseSaysTheyAreShort) {
    // One gem short of the price, to test the boundary.
    Prefs().SetInt("GEMS_current", 499);  // Chad is common: 500
    OpenScreen();
    RestOn("doris");
    RestOn("chad");
    Play("tap BuyCharacterButton; wait 0.5");
    EXPECT_TRUE(Shown("NotEnoughGems"));
    EXPECT_FALSE(Shown("ConfirmBuy"));
    Play("tap NotEnoughGemsButton; wait 0.5");

    // The balance is raised while the screen is open, and the new figure counts without reopening
    // it: 600 less 500 leaves the 100 checked below.
    Prefs().SetInt("GEMS_current", 600);
    Play("tap BuyCharacterButton; wait 0.5; tap ConfirmBuyButton; wait 0.5");
    EXPECT_THAT(Fired("GEMS_COLLECTED"), Contains("-500 -1"));
    EXPECT_THAT(Fired("GIVE_REWARD"), Contains("Skin chad"));
    EXPECT_EQ(Prefs().GetInt("GEMS_current"), 100);
}

TEST_F(CharacterSelect, VariantsUnlockWithRankAndTheBadgeShowsTheMetres) {
    // Metres run in all, the badge's figure, and whether silver and gold are still locked.
    const struct {
        // The halves and quarters are exact in a float, so the two decimals shown are not blurred
        // by rounding. Each rank is tried just below its threshold and right on it.
        float metres;
        std::string_view total;
        bool silverLocked, goldLocked;
    } cases[] = {
        {0, "0 M", true, true},
        {2799.5f, "2799.50 M", true, true},  // rank 5 needs 2800
        {2800, "2800.00 M", false, true},
        {29999.25f, "29999.25 M", false, true},  // rank 10 needs 30000
        {30000, "30000.00 M", false, false},
    };
    OpenScreen();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.total);
        Prefs().SetFloat("SCORE_priya_cumulative", each.metres);
        // Priya's card is left and entered again so that it shows the figure just stored.
        RestOn("doris");
        RestOn("priya");
        EXPECT_THAT(Texts(), Contains(std::string(each.total)));
        EXPECT_EQ(Shown("RankPlain"), each.metres == 0);
        EXPECT_EQ(Lock("Silver"), each.silverLocked);
        EXPECT_EQ(Lock("Gold"), each.goldLocked);
        // A variant under its lock mark cannot be chosen.
        if (each.goldLocked) {
            EXPECT_ANY_THROW(Play("tap VariantGold"));
        }
    }
    // The last case left both variants unlocked. The fallback of -1 differs from any variant
    // checked here, so a missing key cannot pass for silver's 1.
    Play("tap VariantSilver; wait 0.2");
    EXPECT_EQ(Prefs().GetInt("OTH_priya_currentVariant", -1), 1);
    EXPECT_THAT(problems, IsEmpty());
}

// What the reward screen does once it has stored the unlock.
TEST_F(CharacterSelect, AHireIsReadyToWearAndABoxPrizeOnlyJoinsTheStaff) {
    OpenScreen();
    RestOn("doris");
    RestOn("chad");
    // Counted while chad is still locked, so the one added later is his.
    const int unlocked = Loader().GetUnlockedSkinCount();
    CharacterInstance& chad = Skin("chad");
    Store().UnlockSkin(chad);

    // Marks the next unlock as a box prize. Without this call the first event would make chad
    // playable at once, as the second one does, and doris would lose her place.
    Loader().SetCharacterUnlockedFromMB();
    Events::CHARACTER_UNLOCKED.FireEvent(chad);
    EXPECT_EQ(Loader().GetUnlockedSkinCount(), unlocked + 1);
    EXPECT_EQ(Pref("OTH_currentSkinIndexPlayable"), "doris");
    EXPECT_FALSE(Shown("SelectButton"));

    Events::CHARACTER_UNLOCKED.FireEvent(chad);  // bought here: the next one is not from a box
    EXPECT_EQ(Pref("OTH_currentSkinIndexPlayable"), "chad");
    EXPECT_TRUE(Shown("SelectButton"));
    EXPECT_TRUE(Shown("HatButton"));
    EXPECT_FALSE(Shown("BuyCharacterButton"));
    Play("back; wait 1");  // the back key confirms
    EXPECT_FALSE(Shown("Characters"));
    EXPECT_EQ(Loader().GetCurrentSkin().refName, "chad");
}

}  // namespace
}  // namespace klomb
