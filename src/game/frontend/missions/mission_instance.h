#pragma once

#include "engine/scene/component.h"
#include "game/frontend/missions/mission_controller.h"

namespace klomb {

class Text;

/// One mission's panel on the missions screen: its title and description, one of four looks for
/// its status and a picture of its reward. A touch collects a mission that waits for it.
class MissionInstance final : public Component {
public:
    std::vector<Ref<Text>> missionTitleTexts;
    std::vector<Ref<Text>> missionDescriptionTexts;
    Ref<Object> hiddenPanel;
    Ref<Object> activePanel;
    Ref<Object> rewardWaitingPanel;
    Ref<Object> completedPanel;
    Ref<Object> gemRewardPanel;
    Ref<Object> skinRewardPanel;
    Ref<Object> boxRewardPanel;
    Ref<Object> hatRewardPanel;
    Ref<Object> collectRewardFXPanel;

    static void Describe(Schema<MissionInstance>& schema);

    /// Shows the mission as it stands now; the panel keeps a copy.
    void Load(int missionIndex, MissionController& controller);
    /// Collects the mission if it waits to be collected; any other touch is ignored.
    void PanelTouched();
    /// Its burst and sound, the collected look, then the controller's bookkeeping and the reward.
    void RewardMission();

    int MissionIndex() const { return _loadedMissionIndex; }
    const MissionController::Mission& LoadedMission() const { return _loadedMission; }

private:
    void ShowStatus();

    Ref<MissionController> _controller;
    MissionController::Mission _loadedMission;
    int _loadedMissionIndex = -1;
};

}  // namespace klomb
