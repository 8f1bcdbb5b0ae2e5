/*
 * Works the missions screen by taps and timed waits on a booted game, then compares what the
 * widgets show with the state of the controller and the save. Missions are launched as text
 * records, completed by a continue, and seen again as tabs, badges, banners and panels. Most
 * checks depend on a wait just before them, since the screen, the banners and the tutorials change
 * over time. Tabs are numbered from 0, the daily one, to 5, the special events.
 */
#include "game/frontend/missions/missions_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/audio_player.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/missions/mission_instance.h"
#include "support/mission_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;

/// Missions of each tab that a continue completes, or that nothing does.
std::string Daily(std::string_view idTitle) {
    return Record(idTitle, "0,gems,30", "_passMission", "onContinue");
}
// The tab is a character, so '3' is written into the record as the digit 3.
std::string Waiting(std::string_view idTitle, char tab) {
    return Record(idTitle, fmt::format("{},gems,30", tab), "_passMission", "onContinue");
}
// A round in these tests never gets near 99999, so a continue leaves such a mission at status 1.
std::string Unfinished(std::string_view idTitle, char tab) {
    return Record(idTitle, fmt::format("{},mysteryBoxes,1", tab), "singleRoundScore,99999",
                  "onContinue");
}

// Looks widgets up afresh at each call, so the helpers stay usable after another launch replaces
// the scene.
class MissionsScreen : public MissionFixture {
protected:
    /// Boots on these missions, and waits for the menu to settle.
    void Launch(std::string missions) {
        LaunchWith(std::move(missions));
        Play("wait 3");
    }
    Object& Screen() { return Widget("Missions"); }
    MissionsUI& UI() { return *GetScene().Find<MissionsUI>(objects::kUICanvas); }
    /// A widget by a path from the nearest object of its first name.
    Ref<Object> Find(std::string_view path) {
        // Only the first name is searched for: "ScoreBadge/Count" becomes "#ScoreBadge/Count", and
        // the rest is a path below it.
        return GetScene().Find(objects::kUICanvas)->Find("#" + std::string(path));
    }
    // Dereferences the result unchecked, so the path must exist. For a widget that may be absent,
    // use Find or Active.
    Object& Widget(std::string_view path) { return *Find(path); }
    std::string Shown(std::string_view path) { return Widget(path).Get<Text>()->text; }
    // A missing widget counts as inactive, so callers need not tell the two apart.
    bool Active(std::string_view path) { return Find(path) && Find(path)->IsActive(); }
    void Open() { Play("tap MissionsButton; wait 0.6"); }
    void Leave() { Play("back; wait 0.6"); }
    /// The tabs whose toggles are on.
    std::vector<int> TabsOn() {
        std::vector<int> on;
        const auto toggles = Widget("MissionTabs").AllBelow<Toggle>(true);
        // The position of a toggle below MissionTabs serves as its tab number, so reordering the
        // tabs changes the result.
        for (int tab = 0; tab < std::ssize(toggles); ++tab) {
            if (toggles[tab]->IsOn()) on.push_back(tab);
        }
        return on;
    }
};

// The daily tab is preferred when it has missions, then special events, then tab 1, even if that
// is empty too. A tab shown on an earlier visit takes precedence, but only while it has missions:
// in the third case the empty daily tab was shown last, and the screen opens on tab 1.
TEST_F(MissionsScreen, OpensOnTheDailyTabThenTheLastShownAndGivesWayWhenItIsEmpty) {
    constexpr std::string_view kNothing = "Look's like there's nothing here!";
    const struct {
        std::string_view why;
        std::string missions;
        std::string_view before;  ///< what the player did on an earlier visit
        int shown;
        std::string_view header;
        std::string_view empty;  ///< the words of an empty tab
    } cases[] = {
        {"the first opening", Daily("1001|Memo") + Waiting("1|Run", '1'), "", 0, "March 10, 2026",
         ""},
        {"no daily missions", Waiting("1|Run", '1') + Waiting("2|Party", '5'), "", 5,
         "SPECIAL EVENTS", ""},
        {"neither daily nor event missions", Waiting("1|Run", '1'), "tap TimedTab", 1,
         "SCORE MISSIONS", ""},
        {"no missions at all", "", "", 1, "SCORE MISSIONS", kNothing},
        {"the tab shown last", Daily("1001|Memo") + Waiting("1|Run", '3'), "tap GemsTab", 3,
         "GEMS MISSIONS", ""},
    };
    for (const auto& [why, missions, before, shown, header, empty] : cases) {
        SCOPED_TRACE(why);
        Launch(missions);
        // Without an earlier visit, the opening below is the first since the launch.
        if (!before.empty()) {
            Open();
            Play(before);
            Leave();
        }
        Open();
        EXPECT_EQ(UI().ShownTab(), shown);
        // Comparing the whole list also catches a second toggle left on.
        EXPECT_THAT(TabsOn(), ElementsAre(shown));
        // The daily tab shows the date where the others show a header.
        EXPECT_EQ(Shown(shown == 0 ? "DateText" : "HeaderText"), header);
        // The text may not exist when the tab has missions, and that counts as empty here.
        EXPECT_EQ(Find("EmptyText") ? Shown("EmptyText") : "", empty);
    }
    // A tab picked by the player flips with the board's own sound.
    const auto flipped = [this] {
        // The sound may be playing on any of the sources, so all are searched.
        return std::ranges::any_of(GetScene().Find<AudioPlayer>("AudioPlayer")->soundEffectSources,
                                   [](const Ref<AudioSource>& source) {
                                       return PayloadText(source->clip) == "mission_ui_switch";
                                   });
    };
    // The last case is still loaded, with missions in tabs 0 and 3 only, so the events tab is
    // empty and shows its own message.
    Play("tap EventsTab; wait 0.3");
    EXPECT_TRUE(flipped());
    EXPECT_EQ(Shown("HeaderText"), "SPECIAL EVENTS");
    EXPECT_EQ(Shown("EmptyText"),
              "Check back later for special event missions and awesome rewards!");
}

TEST_F(MissionsScreen, WaitsForTheCloudWithEmptyTabsAndKeepsThemWhenItFails) {
    // The replacement controller scene has to be provided between the empty launch and the boot,
    // which reads it.
    driver.LaunchEmpty();
    GetScene().GetContent().Provide("scenes/controllers/missions.json", R"({
        "name": "_MISSIONS CONTROLLER", "components": { "MissionController": {
            "missionsList": "missions/missions", "rewardPanel": "#RewardScreen",
            "missionsUI": "#UICanvas" } } })");
    driver.GetApp().Boot();
    Play("until LOAD_COMPLETE_START_GAME; wait 3");
    // The first pass runs before any word from the cloud, the second after the failure fired at
    // the end of the first. Both must look the same.
    for (const bool afterFailure : {false, true}) {
        Open();
        EXPECT_EQ(UI().ShownTab(), 1);
        EXPECT_EQ(Shown("EmptyText"), "Look's like there's nothing here!");
        EXPECT_FALSE(Widget("MissionsBadge").IsSwitchedOn());
        Leave();
        if (!afterFailure) Events::AWS_CONNECTION_STATUS.FireEvent(false);
    }
}

TEST_F(MissionsScreen, CountsWhatWaitsInEachTabAndInAll) {
    Launch(Waiting("1|Run", '1') + Waiting("2|Sprint", '1') + Unfinished("3|Save", '3') +
           Waiting("4|Dance", '4'));
    Controller().OnContinue();
    // A banner takes about 2.7 seconds, so three need roughly 8.1.
    Play("wait 9");  // the three banners
    const struct {
        std::string_view badge;
        std::string_view count;
        bool shown;
    } badges[] = {
        {"MissionsBadge", "3", true}, {"TimedBadge", "0", false}, {"ScoreBadge", "2", true},
        {"SkinsBadge", "0", false},   {"GemsBadge", "0", false},  {"MiscBadge", "1", true},
        {"EventsBadge", "0", false},
    };
    for (const auto& [badge, count, shown] : badges) {
        EXPECT_EQ(Shown(std::string(badge) + "/Count"), count) << badge;
        EXPECT_EQ(Widget(badge).IsSwitchedOn(), shown) << badge;
    }
    EXPECT_TRUE(Widget("HomeBadge").IsSwitchedOn());
    // A tab without missions has a faded icon.
    const Color faded = UI().missionsInactiveColor;
    EXPECT_EQ(Widget("MissionTabs/TimedTab/On/Icon").Get<Image>()->color, faded);
    // The gems tab keeps its full colour although its badge reads 0: an unfinished mission counts
    // for the icon but not for the badge.
    EXPECT_EQ(Widget("MissionTabs/GemsTab/On/Icon").Get<Image>()->color, kWhite);
}

TEST_F(MissionsScreen, PlaysABannerForEachMissionCompletedInTheOrderCompleted) {
    Launch(Waiting("1|Memo", '1') + Waiting("2|Minutes", '2') + Waiting("3|Agenda", '4'));
    Controller().OnContinue();
    std::vector<std::string> names;
    // Samples fall 0.5 seconds into each stretch of 2.7: at 0.5, 3.2, 5.9 and 8.6. The fourth
    // comes after the last banner and reads "Agenda" again, because the words stay in the hidden
    // ribbon. The sound count of 3 shows that no fourth banner played.
    for (int banner = 0; banner < 4; ++banner) {
        Play("wait 0.5");
        names.push_back(Shown("MissionBanner/Ribbon/Words/BannerTitle"));
        Play("wait 2.2");
    }
    EXPECT_THAT(names, ElementsAre("Memo", "Minutes", "Agenda", "Agenda"));
    EXPECT_EQ(std::ranges::count(Fired("AUDIO_PLAY_SOUNDEFFECT"), "missionComplete"), 3);
    EXPECT_FALSE(Active("MissionBanner/Ribbon"));
}

TEST_F(MissionsScreen, ATouchCollectsAWaitingMissionAndTheDoneDailyTabOffersARefresh) {
    Launch(Daily("1001|Memo") + Unfinished("1002|Minutes", '0'));
    Controller().OnContinue();
    Play("wait 3");
    Open();
    ASSERT_EQ(UI().ShownPanels().size(), 2u);
    // The daily draw is in no set order.
    auto [waiting, unfinished] = std::pair(UI().ShownPanels()[0], UI().ShownPanels()[1]);
    // Status 2 marks the mission the continue completed, whichever panel it landed in.
    if (waiting->LoadedMission().missionStatus != 2) std::swap(waiting, unfinished);
    unfinished->PanelTouched();  // not done: nothing happens
    EXPECT_TRUE(unfinished->activePanel->IsActive());
    EXPECT_EQ(Status(unfinished->MissionIndex()), 1);
    ASSERT_TRUE(waiting->rewardWaitingPanel->IsActive());

    Play("tap Collect; wait 0.2");  // the one panel that has it showing
    EXPECT_TRUE(waiting->completedPanel->IsActive());
    EXPECT_FALSE(waiting->rewardWaitingPanel->IsActive());
    EXPECT_EQ(Status(waiting->MissionIndex()), 3);
    EXPECT_THAT(Fired("AUDIO_PLAY_SOUNDEFFECT"), testing::Contains("missionCollect"));
    EXPECT_THAT(Fired("GIVE_REWARD"), ElementsAre("Gems 30,4"));
    EXPECT_FALSE(Widget("MissionsBadge").IsSwitchedOn());
    EXPECT_FALSE(Active("RefreshOffer"));  // one daily mission is still to do

    Play("wait 1.5; back; wait 1");  // closes the reward, and the board is left by the next
    EXPECT_TRUE(Screen().IsActive());
    Leave();  // having logged the time spent
    EXPECT_FALSE(Screen().IsActive());
    // The waits between opening and leaving add up to more than 3 seconds, which leaves a margin
    // above 2. Time and visit are read before the screen is opened again, which would add to them.
    EXPECT_GT(Store().GetMenuTime(5), 2.0f);
    EXPECT_EQ(Store().GetUIScreenVisits(5), 1);
    // The trigger of this mission cannot be met here, so its status is set by hand. The mission is
    // a copy and changes nothing until saved; with both daily missions at 3, the next opening
    // offers the refresh.
    Mission done = Controller().GetMission(unfinished->MissionIndex());
    done.missionStatus = 3;
    Controller().SaveMission(done, unfinished->MissionIndex());
    Open();
    EXPECT_TRUE(Active("RefreshOffer"));
    EXPECT_EQ(Widget("RefreshOffer").SiblingIndex(), 3);  // after the header and both
}

TEST_F(MissionsScreen, TheMissionsTutorialComesFirstThenTheBoxesAndNeitherAgain) {
    Launch(Waiting("1|Run", '1'));
    Controller().OnContinue();
    // A waiting mission and an unopened box make both tutorials due at once, which puts their
    // order to the test.
    Store().SaveMysteryBoxesCollected(1);
    Play("wait 3");
    const auto menuReturn = [this] {
        Events::MAIN_MENU_RETURN.FireEvent();
        Play("wait 0.3");
    };
    menuReturn();
    EXPECT_TRUE(Active("MissionsTutorial"));
    EXPECT_FALSE(Active("BoxTutorial"));
    // Closing the first tutorial brings up the second without another return to the menu.
    Play("tap MissionsTutorialCloseButton; wait 0.3");
    EXPECT_FALSE(Active("MissionsTutorial"));
    EXPECT_TRUE(Active("BoxTutorial"));
    Play("tap BoxTutorialButton; wait 0.3");
    menuReturn();
    // One sound for each tutorial; the second return to the menu adds none.
    EXPECT_EQ(std::ranges::count(Fired("AUDIO_PLAY_SOUNDEFFECT"), "menuTutorial"), 2);

    // That the tutorials were shown has to outlast the run, so the same return is tried after a
    // relaunch.
    Relaunch();
    Play("until LOAD_COMPLETE_START_GAME; wait 1");
    menuReturn();
    EXPECT_FALSE(Active("MissionsTutorial"));
    EXPECT_FALSE(Active("BoxTutorial"));
}

}  // namespace
}  // namespace klomb
