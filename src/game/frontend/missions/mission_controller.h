#pragma once

#include "engine/content/json.h"
#include "game/core/boot_controller.h"
#include "game/model/enums.h"

namespace klomb {

class CharacterInstance;
class HatInstance;
class MissionsUI;
class TextAsset;

/// The missions: standing ones in five categories and a daily set drawn each day from a pool.
/// Definitions come from the authored text file or, one object at a time, from the cloud. A
/// mission is addressed everywhere by its index in the master list, which holds until the next
/// load.
class MissionController final : public BootController {
public:
    enum class MissionType { RoundScore, Characters, Gems, Miscellaneous, Timed, Event };
    enum class MissionReward { Gems, MysteryBoxes, Skin, Other, Hat };

    /// 0 hidden, 1 active, 2 completed and waiting to be collected, 3 collected.
    struct Mission {
        std::string missionTitle;  ///< placeholders filled in
        std::string missionDescription;
        MissionType type = MissionType::RoundScore;
        MissionReward rewardType = MissionReward::Gems;
        std::string rewardData;  ///< gems, boxes, or a character's or hat's refName
        std::vector<std::string> missionsTriggers;
        std::vector<std::string> triggerReqs;  ///< one a trigger, placeholders filled in
        std::vector<std::string> checkPeriods;
        int missionRefID = 0;
        int missionStatus = 0;
    };

    bool doTestMissionsAsNew = false;       ///< every mission starts active whatever was saved
    bool overrideWithTextMissions = false;  ///< the authored file, not the cloud
    Asset<TextAsset> missionsList;
    Ref<MissionsUI> missionsUI;
    float roundTickWaitSeconds = 3.0f;
    float gameTickWaitSeconds = 5.0f;
    int dailyMissionsLoadCount = 5;
    Ref<Object> rewardPanel;

    static void Describe(Schema<MissionController>& schema);
    void Subscribe() override;

    void Load();
    void OnDailyMissionsReset() { _doRefreshDailyMissions = true; }
    /// One mission object of a cloud answer; nothing in text mode.
    void ParseCloudMission(const Json& mission);
    /// The cloud answer has been walked: completes the load, once a load.
    void CloudMissionsPostload();

    Mission GetMission(int index) const;
    void SaveMission(const Mission& mission, int index);
    /// The mission indices of a screen tab, 0 daily to 5 events; empty for another number.
    std::vector<int> GetMissionList(int tab) const;
    int GetNumberOfMissionsAwaitingCollection() const;
    bool HaveMissionsLoaded() const { return _missionsHaveLoaded; }

    /// Called by the game where no event says it.
    void OnRoundGemCollected();
    void OnCoffeeCollected();
    void OnEmployeeKO();
    void OnContinue();
    void OnSkinUnlocked(const CharacterInstance& character);
    void OnHatUnlocked(const HatInstance& hat);
    /// "OfficePartyCrashed", "SetCharUnlockedMB" or "SetHatUnlockedMB"; others do nothing.
    void OnMiscTrigger(std::string_view trigger);

    /// Collects a completed mission: status 3 saved, the daily count, then its reward.
    void CollectMission(int missionIndex);
    /// Hands over the reward of a collected mission.
    void GiveReward(int missionIndex);
    void WatchAdRefreshPressed();
    void RefreshDailyMissions();
    void RefreshDailyMissionsList();
};

}  // namespace klomb
