/*
 * Follows missions from completion through collection in a launched game, reading the outcome from
 * fired events, stored preferences and mission statuses. A continue completes every mission whose
 * trigger it satisfies, moving the status from 1 to 2, and collecting moves it on to 3. Indexes
 * given to the controller are positions in the launched list, while the stored keys use the id
 * from the record. A launch therefore comes first, then the event that completes, then the
 * collection.
 */
#include "game/character/catalogue/character_loader.h"
#include "game/core/events.h"
#include "game/model/character_bundle_instance.h"
#include "support/mission_fixture.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MissionFixture, CompletesInOrderAndCollectsEachKindOfReward) {
    LaunchWith(Record("1|Gems", "1,gems,30", "_passMission", "onContinue") +
               Record("2|Boxes", "1,mysteryBoxes,2", "_passMission", "onContinue") +
               Record("3|Hire", "2,skin,bruno", "_passMission", "onContinue") +
               Record("4|Hat", "4,hat,hat_crown", "_passMission", "onContinue") +
               Record("5|Thanks", "1,other,-", "_passMission", "onContinue") +
               Record("6|Collector", "3,gems,5", "dailyMissionsCompleted,1", "onMissionCollected") +
               Record("1001|Daily", "0,other,-", "_passMission", "onContinue"));
    Controller().OnContinue();
    EXPECT_THAT(Fired("QUEUE_MISSION_COMPLETE"), ElementsAre("0", "1", "2", "3", "4", "6"));
    EXPECT_EQ(Controller().GetNumberOfMissionsAwaitingCollection(), 6);
    // The key carries the record's id, not its index: "3|Hire" sits at index 2 but is stored under
    // MISS_3.
    EXPECT_EQ(Prefs().GetInt("MISS_3_currentStatus"), 2);
    Controller().OnContinue();  // done once
    EXPECT_THAT(Fired("QUEUE_MISSION_COMPLETE"), testing::SizeIs(6));

    // Index 5 has no row because the collector is not complete yet. It asks for one finished daily
    // mission, which only the last row, index 6, provides.
    const struct {
        int index;
        std::vector<std::string> rewards;  ///< what reached the reward screen
        std::pair<std::string, int> stored;
    } cases[] = {
        {0, {"Gems 30,4"}, {"GEMS_sourceMissions", 30}},
        {1, {"MysteryBox 2"}, {"BOX_current", 2}},
        {2, {"SkinAndHat bruno*hat_toque"}, {"SKIN_bruno_unlocked", 1}},
        {3, {"Hat hat_crown"}, {"HAT_hat_crown_unlocked", 1}},
        {4, {}, {"STATS_dailyMissComp", 0}},  // nothing at all
        {6, {}, {"STATS_dailyMissComp", 1}},  // and the collector completes
    };
    for (const auto& [index, rewards, stored] : cases) {
        SCOPED_TRACE(index);
        // Fired events pile up over the whole test, so only those past this count belong to the
        // current row.
        const size_t before = Fired("GIVE_REWARD").size();
        Controller().CollectMission(index);
        Controller().CollectMission(index);  // a second touch finds nothing waiting
        Play("wait 1");
        const std::vector<std::string> given = Fired("GIVE_REWARD");
        EXPECT_EQ(std::vector(given.begin() + before, given.end()), rewards);
        EXPECT_EQ(Prefs().GetInt(stored.first), stored.second);
        EXPECT_EQ(Status(index), 3);
        EXPECT_EQ(Prefs().GetInt(fmt::format("MISS_{}_currentStatus",
                                             Controller().GetMission(index).missionRefID)),
                  3);
        // Rows without a reward bring up no reward screen, so there is no button to tap for them.
        if (!rewards.empty()) Play("tap RewardCloseButton; wait 1");
    }
    EXPECT_THAT(Fired("GEMS_COLLECTED"), testing::Contains("30 4"));  // a mission's gems
    EXPECT_THAT(Fired("QUEUE_MISSION_COMPLETE"), testing::Contains("5"));
    // Six were waiting, six were collected, and the collector completed along the way, which
    // leaves one.
    EXPECT_EQ(Controller().GetNumberOfMissionsAwaitingCollection(), 1);
}

TEST_F(MissionFixture, OnlyARewardedRefreshVideoDrawsTheDayAgain) {
    LaunchWith(Record("1001|Memo", "0,other,-", "_passMission", "onContinue") +
               Record("1002|Minutes", "0,other,-", "_passMission", "onContinue") +
               Record("1003|Agenda", "0,other,-", "_passMission", "onContinue"));
    Controller().OnContinue();
    // With all three collected, every status is 3, so a redraw is visible as a drop to 1.
    for (int index : {0, 1, 2}) Controller().CollectMission(index);
    const auto statuses = [this] { return std::vector{Status(0), Status(1), Status(2)}; };
    ASSERT_THAT(statuses(), ElementsAre(3, 3, 3));

    Controller().WatchAdRefreshPressed();
    EXPECT_THAT(Fired("AD_BEGIN"), testing::SizeIs(1));
    // Source and reward must both match. The first ending has the right source but no reward, the
    // second a reward but another source, and neither may change a status or the day's refresh
    // count.
    Events::AD_END.FireEvent(false, AdSource::MissionsRefresh);
    Events::AD_END.FireEvent(true, AdSource::RoundContinue);
    EXPECT_THAT(statuses(), ElementsAre(3, 3, 3));
    EXPECT_EQ(Prefs().GetInt("DAY_missionsRefreshed"), 0);

    Events::AD_END.FireEvent(true, AdSource::MissionsRefresh);
    EXPECT_THAT(statuses(), ElementsAre(1, 1, 1));
    EXPECT_EQ(Prefs().GetInt("DAY_missionsRefreshed"), 1);
    EXPECT_THAT(Controller().GetMissionList(0), testing::SizeIs(3));
    // These three date from the continue at the start; the redraw itself completes nothing.
    EXPECT_THAT(Fired("QUEUE_MISSION_COMPLETE"), testing::SizeIs(3));
    EXPECT_THAT(problems, IsEmpty());
}

// The store knows of an unlock before the catalogue's lists do, so a count that the last member
// of a bundle reaches is reached then.
TEST_F(MissionFixture, EveryCharacterOfABundleCountsAsItArrives) {
    // This launch serves only to read the catalogue, since the mission text below needs the number
    // of skins owned at the start.
    LaunchWith("");
    const int owned = Characters(GetScene()).GetUnlockedSkinCount();
    const auto members =
        std::ssize(Characters(GetScene()).GetBundleFromRefName("bundle_party")->bundledCharacters);
    // A bundle of one could not tell a count reached by its last member from one reached by its
    // first.
    ASSERT_GT(members, 1);
    // With 2 skins owned and 3 members the mission would ask for 5, which falls due only when the
    // last member is unlocked. The sum relies on no member being owned beforehand.
    LaunchWith(Record("1|Full House", "2,other,-",
                      fmt::format("charactersUnlocked,{}", owned + members), "onSkinUnlocked") +
               Record("2|Hat Trick", "2,other,-", "_passMission", "onHatUnlocked"));
    Events::GIVE_REWARD.FireEvent(RewardType::Bundle, "bundle_party");
    driver.Step();
    // The hat mission at index 1 completes before the count at index 0 is reached.
    EXPECT_THAT(Fired("QUEUE_MISSION_COMPLETE"), ElementsAre("1", "0"));
}

}  // namespace
}  // namespace klomb
