/*
 * Builds the list of missions in play and sorts it for the screen and the checks. Load clears the
 * old state; text missions then complete it at once, while cloud missions arrive through
 * ParseCloudMission and are completed by CloudMissionsPostload. Completion moves the day's timed
 * missions from their pool to the master list, then files every mission by its index. These
 * indices stay right only while the master list keeps its order, so ClearLists empties it together
 * with all lists that point into it.
 */
#include "game/frontend/missions/mission_controller.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/content/text_asset.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/character/runner/character_stats_controller.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/missions/check_periods.h"
#include "game/frontend/missions/missions_ui.h"
#include "game/frontend/rewards/gems_controller.h"
#include "game/frontend/round/score.h"

namespace klomb {
namespace {

// Combined with the seed by XOR, so that the missions do not repeat the scene's own sequence.
constexpr uint64_t kOwnStream = 0x6d697373696f6e73;  // "missions"

}  // namespace

Ref<MissionController> Missions(const Scene& scene) {
    return scene.Find<MissionController>(objects::kMissionsController);
}

void MissionController::Describe(Schema<MissionController>& schema) {
    using Self = MissionController;
    schema.Field("doTestMissionsAsNew", &Self::doTestMissionsAsNew);
    schema.Field("overrideWithTextMissions", &Self::overrideWithTextMissions);
    schema.Field("missionsList", &Self::missionsList);
    schema.Field("roundTickWaitSeconds", &Self::roundTickWaitSeconds);
    schema.Field("gameTickWaitSeconds", &Self::gameTickWaitSeconds);
    schema.Field("dailyMissionsLoadCount", &Self::dailyMissionsLoadCount);
    schema.Field("rewardPanel", &Self::rewardPanel);
    schema.Field("missionsUI", &Self::missionsUI);
    schema.Method("OnRoundTick", &Self::OnRoundTick);
    schema.Method("OnGameTick", &Self::OnGameTick);
}

void MissionController::Load() {
    // Seeded from a copy of the scene's, which is left as it was.
    if (!_random) _random.emplace(Random(Rng()).Next() ^ kOwnStream);
    // Has to come before definitions are read, since drawing conditional values picks from the
    // unlocked characters and hats.
    TakeReferences();
    ClearLists();
    if (!overrideWithTextMissions) {
        _cloudMissions.clear();  // the next answer's come, and complete the load
        return;
    }
    if (missionsList) ReadTextMissions(missionsList->text);
    SetMissionsAfterLoading();
}

void MissionController::TakeReferences() {
    const Scene& scene = GetScene();
    _charSelector = scene.Find<CharacterLoader>(objects::kCharacterLoader);
    // Looked up under the same object name as the character loader.
    _hatSelector = scene.Find<HatLoader>(objects::kCharacterLoader);
    _gemsController = scene.Find<GemsController>(objects::kGemsPanel);
    _score = scene.Find<Score>(objects::kScoreController);
    _statsController = scene.Find<CharacterStatsController>(objects::kDataController);
}

void MissionController::ClearLists() {
    // Without this, SetMissionsAfterLoading would take a reload for a repeated call and return at
    // once.
    _missionsHaveLoaded = false;
    _masterMissionsList.clear();
    _dailyMissionsList.clear();
    for (Indices& list : _categoryLists) list.clear();
    for (Indices& list : _checkPeriodLists) list.clear();
    _missionsAwaitingCollection.clear();
}

void MissionController::AddDefinition(const Mission& mission) {
    // Timed missions wait in a pool of their own; only those chosen by LoadDailyMissions reach the
    // master list.
    auto& list = mission.type == MissionType::Timed ? _dailyMissionsList : _masterMissionsList;
    list.push_back(mission);
}

void MissionController::SetMissionsAfterLoading() {
    // Tests and sets the flag in one step. A second call for the same load would add the daily
    // missions twice.
    if (std::exchange(_missionsHaveLoaded, true)) return;
    // Must run before AssignMissions, which files only what is in the master list by then.
    LoadDailyMissions();
    AssignMissions();
    // Set once and not cleared by a reload, since a second repeating call would double the ticks.
    if (!std::exchange(_gameTickRunning, true)) {
        CallEvery("OnGameTick", gameTickWaitSeconds, gameTickWaitSeconds);
    }
    if (missionsUI) missionsUI->Load(*this);
}

void MissionController::LoadDailyMissions() {
    const std::string saved = Store().GetMissionsPreviousDaily();
    // "NULL" and an empty string both mean that no daily missions were saved, so new ones are
    // drawn.
    if (saved != "NULL" && !saved.empty() && !_doRefreshDailyMissions) {
        LogInfo("LOADING SAVED DAILY MISSIONS. . . ");
        for (const std::string& field : Split(saved, ',')) {
            const std::optional<int> id = ParseInt(field);
            if (!id) continue;
            // A saved id no longer in the pool is passed over and not replaced, so fewer missions
            // than the daily count may result.
            const auto found = std::ranges::find(_dailyMissionsList, *id, &Mission::missionRefID);
            if (found != _dailyMissionsList.end()) _masterMissionsList.push_back(*found);
        }
        return;
    }

    LogInfo("REFRESHING NEW DAILY MISSIONS. . . ");
    const int pool = std::ssize(_dailyMissionsList);
    Indices drawn;
    // Draws again on a repeated position until enough different ones are found. The limit to the
    // pool size makes this end: a count of 3 with a pool of 2 stops at two, and an empty pool
    // draws nothing.
    while (std::ssize(drawn) < std::min(dailyMissionsLoadCount, pool)) {
        const int position = _random->Int(0, pool);
        if (std::ranges::find(drawn, position) == drawn.end()) drawn.push_back(position);
    }
    std::string ids;
    for (const int position : drawn) {
        Mission mission = _dailyMissionsList[position];
        mission.missionStatus = 1;
        // Stored as well as set in the copy, so a status left from an earlier draw of the same
        // mission does not return on the next load.
        Store().SaveMissionStatus(mission.missionRefID, 1);
        _masterMissionsList.push_back(mission);
        // Ids 4 and 9 give "4,9", the form that the saved branch above splits.
        ids += fmt::format("{}{}", ids.empty() ? "" : ",", mission.missionRefID);
    }
    Store().SaveMissionsPreviousDaily(ids);
    // Cleared last, because LoadConditionalValues reads the same flag while definitions come in,
    // to give the missions new random values.
    _doRefreshDailyMissions = false;
}

void MissionController::AssignMissions() {
    // The order is the tab numbering that GetMissionList takes, and each mission type in use needs
    // its place here.
    static constexpr MissionType kTabs[]{MissionType::Timed,         MissionType::RoundScore,
                                         MissionType::Characters,    MissionType::Gems,
                                         MissionType::Miscellaneous, MissionType::Event};
    for (int index = 0; index < std::ssize(_masterMissionsList); ++index) {
        const Mission& mission = _masterMissionsList[index];
        const auto tab = std::ranges::find(kTabs, mission.type) - std::begin(kTabs);
        _categoryLists[tab].push_back(index);
        // Status 2 waits for collection and anything lower is still checked. A higher status
        // appears in its tab only.
        if (mission.missionStatus == 2) {
            _missionsAwaitingCollection.push_back(index);
        } else if (mission.missionStatus < 2) {
            AssignCheckPeriodListsForMission(mission, index);
        }
    }
}

void MissionController::AssignCheckPeriodListsForMission(const Mission& mission, int index) {
    // Names outside kCheckPeriods are passed over without a message, so a misspelt one means the
    // mission is not checked at that moment.
    for (const std::string& name : mission.checkPeriods) {
        if (const std::optional<int> period = CheckPeriodIndex(name)) {
            _checkPeriodLists[*period].push_back(index);
        }
    }
}

// Returns a copy, so a change takes effect only through SaveMission. An index outside the list
// throws.
MissionController::Mission MissionController::GetMission(int index) const {
    return _masterMissionsList.at(index);
}

// Replaces the entry alone: neither the store nor the lists of indices follow a changed status
// here.
void MissionController::SaveMission(const Mission& mission, int index) {
    _masterMissionsList.at(index) = mission;
}

// A tab number out of range gives an empty list.
std::vector<int> MissionController::GetMissionList(int tab) const {
    return tab >= 0 && tab < std::ssize(_categoryLists) ? _categoryLists[tab] : Indices{};
}

// TutorialController reads this to decide whether the missions tutorial is due.
int MissionController::GetNumberOfMissionsAwaitingCollection() const {
    return std::ssize(_missionsAwaitingCollection);
}

}  // namespace klomb
