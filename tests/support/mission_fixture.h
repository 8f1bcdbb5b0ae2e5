#pragma once

#include <fmt/format.h>

#include "game/frontend/missions/mission_controller.h"
#include "support/play_fixture.h"

namespace klomb {

/// The real game on missions of a test's own, with nothing saved.
class MissionFixture : public PlayFixture {
protected:
    using Mission = MissionController::Mission;

    /// Boots afresh on these definitions, in place of the shipped file.
    void LaunchWith(std::string missions) {
        driver.LaunchEmpty();
        Prefs().EraseAll();
        GetScene().GetContent().Provide("missions/missions.txt", std::move(missions));
        driver.GetApp().Boot();
        Play("until LOAD_COMPLETE_START_GAME");
    }

    MissionController& Controller() { return *Missions(GetScene()); }
    int Status(int index) { return Controller().GetMission(index).missionStatus; }
    /// The titles of the whole list, in order.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (int tab = 0; tab < 6; ++tab) {
            for (const int index : Controller().GetMissionList(tab)) {
                titles.resize(std::max<size_t>(titles.size(), index + 1));
                titles[index] = Controller().GetMission(index).missionTitle;
            }
        }
        return titles;
    }
};

/// One record of the text form; the flags line is "-,visible".
inline std::string Record(std::string_view idTitle, std::string_view reward,
                          std::string_view triggers, std::string_view periods,
                          std::string_view keys = "-", std::string_view visible = "true",
                          std::string_view description = "Do it") {
    return fmt::format("*\n{}\n{}\n{}\n{}\n{}\n-,{}\n{}\n", idTitle, description, reward, triggers,
                       periods, visible, keys);
}

}  // namespace klomb
