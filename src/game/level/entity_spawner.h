#pragma once

#include "game/core/boot_controller.h"
#include "game/level/section_directory.h"

namespace klomb {

class EntitySaveDataController;
class ThemeController;
struct Material;

/// Builds the level ahead of the runner: section after section, and a door when a floor is full.
class EntitySpawner final : public BootController {
public:
    Asset<Template> testTrapSection;  ///< if set, the only section that is placed
    bool debugSectionNamesAsSpawned = false;
    float spawnTrapStepDelay = 0.15f;  ///< seconds after each entity
    /// Entry k is the door that ends floor k; entry 9 also ends every later one.
    std::vector<Asset<Template>> checkpointPrefabs;
    std::vector<Asset<Material>> floorLineMaterials;  ///< by floor
    Asset<Material> lobbyFloorLineMat;
    // The lines on either side of the latest door. Each one's first child is what is drawn.
    Ref<Object> leftFloorAheadLine;
    Ref<Object> rightFloorAheadLine;
    Ref<Object> leftFloorBehindLine;
    Ref<Object> rightFloorBehindLine;
    std::string trapSectionPrefabFolder = "Trap Section Data";
    std::string trapPreloadFolder = "Trap Component Prefabs";

    static void Describe(Schema<EntitySpawner>& schema);
    void Validate(const Json& where, const Reader& reader) const override;
    void Subscribe() override;

    void OnSetStartingFloor(int floor) { _currentFloor = floor; }
    /// Tells it where the round's first door has been put.
    void SetFirstDoorSpawned(int startingFloor, Vec3 spawnPos) {
        BeginFloor(startingFloor, spawnPos);
    }
    /// Nothing is placed near those of them that are active.
    void SetHighScoreLines(std::vector<Ref<Object>> lines) { _highScoreLines = std::move(lines); }

    /// Nullptr when the floor is full.
    const TrapSectionGameData* GetTrapSectionToSpawn(float spaceRemaining);
    const TrapSectionGameData* GetRewardSectionToSpawn(float spaceRemaining);
    /// Creates one entity, dressed for the season, hands it its data and counts it.
    Object& PlaceEntity(const SectionRow& entity);

private:
    void Load();
    void PrespawnTrapTypes();
    void OnRoundStarted() { BeginSpawnChecking(); }
    void OnPlayerKilled() { EndSpawnChecking(); }
    void BeginSpawnChecking();
    void EndSpawnChecking();
    void OnCoordinateReset(float distance);
    void OnRoundReset();

    Sequence CheckForSectionSpawn();
    Sequence SpawnTrapSection();
    bool IsNearHighScoreLine(float z) const;
    void SpawnNewFloor(float distToFloor);
    Asset<Template> DoorEnding(int floor) const;
    void BeginFloor(int floor, Vec3 doorPosition);
    void SetFloorLinesNewPos(Vec3 newDoorPos, int materialIndex);

    SectionDirectory _sections;
    Ref<Object> _spawnLine;
    Ref<Object> _leftFloorLinePosRef;
    Ref<Object> _rightFloorLinePosRef;
    Ref<EntitySaveDataController> _entitySave;
    Ref<ThemeController> _themeCont;
    std::vector<Ref<Object>> _highScoreLines;

    int _currentFloor = 1;
    bool _canSpawn = true;  ///< false while a section is being placed
    float _floorLength = 0;
    float _distSinceLastFloor = 0;
    float _nextDoorGraceDistance = 0;  ///< kept free in front of the next door
    float _currentSpawnLineZ = 0;
    float _spawnStartZPos = 0;
    float _endOfCurrentSectionZ = 0;
};

}  // namespace klomb
