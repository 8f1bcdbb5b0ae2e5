// Collecting a completed mission, its reward, and the once-a-day refresh of the daily missions.

#include <fmt/format.h>

#include "base/log.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/catalogue/hat_loader.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/missions/missions_ui.h"
#include "game/online/ad_controller.h"

namespace klomb {

void MissionController::CollectMission(int missionIndex) {
    Mission mission = GetMission(missionIndex);
    if (mission.missionStatus != 2) return;  // nothing waits to be collected
    LogInfo(fmt::format("Giving reward: {} {}", EnumName(mission.rewardType), mission.rewardData));
    mission.missionStatus = 3;
    Store().SaveMissionStatus(mission.missionRefID, 3);
    SaveMission(mission, missionIndex);
    if (mission.type == MissionType::Timed) {
        Store().SaveMissionDailyCompleted();
        CheckMissionGroup("onMissionCollected");
    }
    GiveReward(missionIndex);
}

// The reward screen hears GIVE_REWARD only while it is active. A character or a hat goes to its
// loader, which puts it up on that screen.
void MissionController::GiveReward(int missionIndex) {
    const Mission mission = GetMission(missionIndex);
    if (rewardPanel) rewardPanel->SetActive(true);
    switch (mission.rewardType) {
        case MissionReward::Gems:
            Events::GIVE_REWARD.FireEvent(
                RewardType::Gems, fmt::format("{},{}", mission.rewardData, gem_source::kMission));
            break;
        case MissionReward::MysteryBoxes:
            Events::GIVE_REWARD.FireEvent(RewardType::MysteryBox, mission.rewardData);
            break;
        case MissionReward::Skin: _charSelector->UnlockCharacterCheck(mission.rewardData); break;
        case MissionReward::Hat: _hatSelector->UnlockHatCheck(mission.rewardData); break;
        case MissionReward::Other: break;
    }
    if (missionsUI) missionsUI->ToggleNotificationBadgeCheck();
    std::erase(_missionsAwaitingCollection, missionIndex);
}

void MissionController::WatchAdRefreshPressed() {
    GetScene().Find<AdController>(objects::kAdController)->SetAdSource(AdSource::MissionsRefresh);
    Events::AD_BEGIN.FireEvent();
}

void MissionController::AdEndHook(bool rewarded, AdSource source) {
    if (!rewarded || source != AdSource::MissionsRefresh) return;
    Store().SaveDailyHasRefreshedMissions(true);
    RefreshDailyMissions();
}

void MissionController::RefreshDailyMissions() {
    _doRefreshDailyMissions = true;
    Reload();
    if (missionsUI) missionsUI->CategoryToggled(0);
}

void MissionController::RefreshDailyMissionsList() {
    Reload();
}

void MissionController::Reload() {
    const std::vector<Json> lastAnswer = _cloudMissions;
    Load();
    // With no answer yet the load waits for one, as at boot.
    if (overrideWithTextMissions || lastAnswer.empty()) return;
    for (const Json& mission : lastAnswer) ParseCloudMission(mission);
    CloudMissionsPostload();
}

}  // namespace klomb
