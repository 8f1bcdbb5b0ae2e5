#pragma once

#include <array>
#include <optional>

#include "base/json.h"
#include "base/random.h"
#include "game/core/boot_controller.h"
#include "game/frontend/missions/check_periods.h"
#include "game/model/enums.h"

namespace klomb {

class CharacterInstance;
class CharacterLoader;
class CharacterStatsController;
class GemsController;
class HatLoader;
class HatInstance;
class MissionsUI;
class Scene;
class Score;
struct TextAsset;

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

private:
    using Indices = std::vector<int>;

    // Loading (mission_controller.cpp)
    void TakeReferences();
    void ClearLists();
    void AddDefinition(const Mission& mission);
    void SetMissionsAfterLoading();
    /// Loads again; in cloud mode from the last answer.
    void Reload();
    void LoadDailyMissions();
    void AssignMissions();
    void AssignCheckPeriodListsForMission(const Mission& mission, int index);

    // The two forms (mission_text_reader.cpp, mission_cloud_reader.cpp). A broken record is
    // logged and left out; nothing of it is kept.
    void ReadTextMissions(std::string_view text);
    std::optional<Mission> ReadTextRecord(std::string_view record);
    std::optional<Mission> ReadCloudMission(const Json& mission);

    // Conditional values (mission_conditions.cpp)
    /// Draws or recalls the values of a mission's keys; false if the keys cannot be read.
    bool LoadConditionalValues(int id, std::string_view keys);
    std::string DrawConditionalValues(std::string_view keys);
    std::string DisplayValue(std::string_view key, std::string_view value) const;
    std::string FillText(std::string_view text) const;
    std::string FillRequirement(std::string_view requirement) const;

    // Tracking (mission_triggers.cpp)
    void CheckMissionGroup(std::string_view period);
    bool CHECKDispatcher(const Mission& mission) const;
    std::optional<bool> CheckTrigger(std::string_view key, std::string_view requirement,
                                     bool daily) const;
    void AwardCompletedMissions(const Indices& passed);

    /// The refresh video has ended (mission_rewards.cpp).
    void AdEndHook(bool rewarded, AdSource source);
    /// A failed answer leaves the screen with the missions it has, or none.
    void OnAWSConnectionStatus(bool succeeded);

    // Events and ticks (mission_tracking.cpp)
    void OnPlayerKilled();
    void OnRoundEnded();
    void OnControlStarted();
    void OnRankUp();
    void OnNewFloorStarted(int floor);
    void OnAnyGemCollected();
    void OnTrapKillLogged(std::string_view trap);
    void OnJumpLand();
    void OnLungeReset();
    void OnMysteryBoxOpened();
    void OnGifShare();
    void OnRoundTick();
    void OnGameTick();

    Ref<CharacterLoader> _charSelector;
    Ref<HatLoader> _hatSelector;
    Ref<GemsController> _gemsController;
    Ref<Score> _score;
    Ref<CharacterStatsController> _statsController;

    std::vector<Mission> _masterMissionsList;
    std::vector<Mission> _dailyMissionsList;  ///< the pool: every daily definition
    std::array<Indices, 6> _categoryLists;    ///< by screen tab
    std::array<Indices, kCheckPeriods.size()> _checkPeriodLists;  ///< as `kCheckPeriods`
    Indices _missionsAwaitingCollection;

    int _currentFloor = 0;
    bool _charUnlockWasMB = false;
    bool _hatUnlockWasMB = false;
    bool _doRefreshDailyMissions = false;
    bool _missionsHaveLoaded = false;
    bool _gameTickRunning = false;
    std::vector<Json> _cloudMissions;  ///< the last answer's, read again by a refresh
    /// Draws of their own, so that what the missions draw never changes what the office draws.
    std::optional<Random> _random;
    std::string _currentCondKeys = "NULL";
    std::string _currentCondData = "NULL";
};

/// The scene's controller, or empty in a scene without one.
Ref<MissionController> Missions(const Scene& scene);

}  // namespace klomb
