/*
 * Fills a mission's panel from the controller and passes its collection back. Load takes a copy of
 * the mission, and the four looks are drawn from that copy, so a change in the controller shows
 * here only after another Load. A touch before the first Load does nothing, because the default
 * copy has status 0.
 */
#include "game/frontend/missions/mission_instance.h"

#include "engine/ui/text.h"
#include "game/core/sounds.h"

namespace klomb {

using enum MissionController::MissionReward;

void MissionInstance::Describe(Schema<MissionInstance>& schema) {
    schema.Field("missionTitleTexts", &MissionInstance::missionTitleTexts);
    schema.Field("missionDescriptionTexts", &MissionInstance::missionDescriptionTexts);
    schema.Required("hiddenPanel", &MissionInstance::hiddenPanel);
    schema.Required("activePanel", &MissionInstance::activePanel);
    schema.Required("rewardWaitingPanel", &MissionInstance::rewardWaitingPanel);
    schema.Required("completedPanel", &MissionInstance::completedPanel);
    schema.Required("gemRewardPanel", &MissionInstance::gemRewardPanel);
    schema.Required("skinRewardPanel", &MissionInstance::skinRewardPanel);
    schema.Required("boxRewardPanel", &MissionInstance::boxRewardPanel);
    schema.Required("hatRewardPanel", &MissionInstance::hatRewardPanel);
    schema.Field("collectRewardFXPanel", &MissionInstance::collectRewardFXPanel);
    schema.Method("PanelTouched", &MissionInstance::PanelTouched);
    schema.Method("RewardMission", &MissionInstance::RewardMission);
}

void MissionInstance::Load(int missionIndex, MissionController& controller) {
    _controller = controller;
    _loadedMissionIndex = missionIndex;
    _loadedMission = controller.GetMission(missionIndex);
    for (const auto& text : missionTitleTexts) text->text = _loadedMission.missionTitle;
    for (const auto& text : missionDescriptionTexts) text->text = _loadedMission.missionDescription;
    // A reward of type Other matches none of the four, so no picture is shown.
    const auto reward = _loadedMission.rewardType;
    gemRewardPanel->SetActive(reward == Gems);
    boxRewardPanel->SetActive(reward == MysteryBoxes);
    skinRewardPanel->SetActive(reward == Skin);
    hatRewardPanel->SetActive(reward == Hat);
    ShowStatus();
}

void MissionInstance::PanelTouched() {
    // RewardMission sets the copy to 3, so a second touch on the same panel stops here.
    if (_loadedMission.missionStatus == 2) RewardMission();
}

void MissionInstance::RewardMission() {
    if (collectRewardFXPanel) collectRewardFXPanel->SetActive(true);
    PlaySound("missionCollect");
    // Only the copy changes here. CollectMission reads the controller's own record, which must
    // still be 2 for the status to be saved and the reward given.
    _loadedMission.missionStatus = 3;
    ShowStatus();
    _controller->CollectMission(_loadedMissionIndex);
}

void MissionInstance::ShowStatus() {
    const int status = _loadedMission.missionStatus;
    hiddenPanel->SetActive(status == 0);
    activePanel->SetActive(status == 1);
    rewardWaitingPanel->SetActive(status == 2);
    completedPanel->SetActive(status == 3);
}

}  // namespace klomb
