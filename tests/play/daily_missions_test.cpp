#include <fmt/ranges.h>

#include "game/core/save_data_controller.h"
#include "game/frontend/missions/mission_controller.h"
#include "support/play_fixture.h"

namespace klomb {
namespace {

/// The shipped missions over three launches: two on 10 March, one on the 11th.
class DailyMissions : public PlayFixture {
protected:
    struct Daily {
        int id;
        std::string title;
        int status;
        bool operator==(const Daily&) const = default;
    };

    std::vector<Daily> Dailies() {
        const MissionController& missions = *Missions(GetScene());
        std::vector<Daily> dailies;
        for (const int index : missions.GetMissionList(0)) {
            const MissionController::Mission mission = missions.GetMission(index);
            dailies.push_back({mission.missionRefID, mission.missionTitle, mission.missionStatus});
        }
        return dailies;
    }
    std::string Ids(const std::vector<Daily>& dailies) {
        std::vector<int> ids;
        for (const Daily& daily : dailies) ids.push_back(daily.id);
        return fmt::format("{}", fmt::join(ids, ","));
    }
    long Logged(std::string_view line) { return std::ranges::count(log, line); }
};

TEST_F(DailyMissions, TheDrawIsKeptOverARelaunchAndRenewedOnANewDay) {
    Play("until LOAD_COMPLETE_START_GAME");
    std::vector<Daily> first = Dailies();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Prefs().GetString("MISS_prevDayList"), Ids(first));
    for (const Daily& daily : first) EXPECT_EQ(daily.status, 1) << daily.title;
    EXPECT_EQ(Logged("REFRESHING NEW DAILY MISSIONS. . . "), 1);

    // One is collected; the same day's next launch brings back the same ones, in the same order,
    // with the same goals.
    Store().SaveMissionStatus(first[0].id, 3);
    first[0].status = 3;
    Play("relaunch 2026-03-10; until LOAD_COMPLETE_START_GAME");
    EXPECT_EQ(Dailies(), first);
    EXPECT_EQ(Logged("LOADING SAVED DAILY MISSIONS. . . "), 1);

    // The next day draws again, and every one drawn is to be done.
    Play("relaunch 2026-03-11; until LOAD_COMPLETE_START_GAME");
    EXPECT_EQ(Logged("REFRESHING NEW DAILY MISSIONS. . . "), 2);
    const std::vector<Daily> next = Dailies();
    EXPECT_EQ(next.size(), first.size());
    EXPECT_EQ(Prefs().GetString("MISS_prevDayList"), Ids(next));
    for (const Daily& daily : next) EXPECT_EQ(daily.status, 1) << daily.title;
}

}  // namespace
}  // namespace klomb
