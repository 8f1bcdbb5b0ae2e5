/*
 * Builds the level from a coroutine that watches a moving spawn line. When the line passes the end
 * of what has been placed, a second coroutine picks a section that fits the rest of the floor and
 * lays its rows one by one, or puts down a door when nothing fits. _canSpawn keeps two placements
 * from overlapping, and _distSinceLastFloor tells how full the floor is. Load must run before
 * spawning starts, because it fetches the references, the floor length and the sections. The first
 * door is reported through SetFirstDoorSpawned, which sets the clearance the first picks rely on.
 */
#include "game/level/entity_spawner.h"

#include "base/log.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/template.h"
#include "game/core/entity_save_data_controller.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/theme_controller.h"
#include "game/level/floor_checkpoint.h"
#include "game/model/entities.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

constexpr std::string_view kChecking = "CheckForSectionSpawn";
constexpr std::string_view kPlacing = "SpawnTrapSection";
constexpr int kLastDoor = 9;
constexpr float kRunUpGain = 0.2f;  // a frame
// Once the run-up line has caught up it waits here. The real line then wins the minimum for as
// long as its z stays below this value.
constexpr float kRunUpParked = 5000;

}  // namespace

void EntitySpawner::Describe(Schema<EntitySpawner>& schema) {
    schema.Field("testTrapSection", &EntitySpawner::testTrapSection);
    schema.Field("debugSectionNamesAsSpawned", &EntitySpawner::debugSectionNamesAsSpawned);
    schema.Field("spawnTrapStepDelay", &EntitySpawner::spawnTrapStepDelay);
    schema.Required("checkpointPrefabs", &EntitySpawner::checkpointPrefabs);
    schema.Required("floorLineMaterials", &EntitySpawner::floorLineMaterials);
    schema.Required("lobbyFloorLineMat", &EntitySpawner::lobbyFloorLineMat);
    schema.Required("leftFloorAheadLine", &EntitySpawner::leftFloorAheadLine);
    schema.Required("rightFloorAheadLine", &EntitySpawner::rightFloorAheadLine);
    schema.Required("leftFloorBehindLine", &EntitySpawner::leftFloorBehindLine);
    schema.Required("rightFloorBehindLine", &EntitySpawner::rightFloorBehindLine);
    schema.Field("trapSectionPrefabFolder", &EntitySpawner::trapSectionPrefabFolder);
    schema.Field("trapPreloadFolder", &EntitySpawner::trapPreloadFolder);
}

void EntitySpawner::Validate(const Json& where, const Reader& reader) const {
    // The size has to be checked first, since DoorEnding below indexes up to entry 9. Entry 0 may
    // be anything, as it ends no floor.
    if (std::ssize(checkpointPrefabs) <= kLastDoor)
        where.Fail("checkpointPrefabs needs ten entries");
    for (int floor = 1; floor <= kLastDoor; ++floor) {
        if (!DoorEnding(floor) || !DoorEnding(floor)->Get<FloorCheckpoint>()) {
            where.Fail("every door of checkpointPrefabs needs a FloorCheckpoint");
        }
    }
    if (floorLineMaterials.empty()) where.Fail("floorLineMaterials is empty");

    const Ref<GameController> tuning = Owner().Root().GetBelow<GameController>();
    if (!tuning) where.Fail("the spawner's scene needs a GameController");
    // Reading every section now finds a broken one when the content loads, not in a run.
    const SectionDirectory checked(reader.content, trapSectionPrefabFolder, tuning->discreeteFloors,
                                   where);
    reader.content.LoadFolder<Template>(trapPreloadFolder);
}

void EntitySpawner::Subscribe() {
    Listen(Events::LOAD_1_SCRIPTS, this, &EntitySpawner::Load);
    Listen(Events::ROUND_STARTED, this, &EntitySpawner::OnRoundStarted);
    Listen(Events::SET_STARTING_FLOOR, this, &EntitySpawner::OnSetStartingFloor);
    Listen(Events::COORDINATE_RESET, this, &EntitySpawner::OnCoordinateReset);
    Listen(Events::PLAYER_KILLED, this, &EntitySpawner::OnPlayerKilled);
    Listen(Events::ROUND_RESET, this, &EntitySpawner::OnRoundReset);
}

void EntitySpawner::Load() {
    Scene& scene = GetScene();
    _spawnLine = scene.Find(objects::kSpawnBoundary);
    _leftFloorLinePosRef = scene.Find(objects::kLeftBarDefault);
    _rightFloorLinePosRef = scene.Find(objects::kRightBarDefault);
    _entitySave = scene.Find<EntitySaveDataController>(objects::kDataController);
    _themeCont = scene.Find<ThemeController>(objects::kThemeController);
    _floorLength = Tuning().floorLength;
    _sections = {scene.GetContent(), trapSectionPrefabFolder, Tuning().discreeteFloors, Json()};
    PrespawnTrapTypes();
}

// Spawns one copy of each trap and discards it at once, so that any cost of a first spawn is paid
// while loading and not during a run.
void EntitySpawner::PrespawnTrapTypes() {
    for (const Asset<Template> trap :
         GetScene().GetContent().LoadFolder<Template>(trapPreloadFolder)) {
        Object& copy = GetScene().Spawn(trap);
        copy.SetActive(false);  // or it would show until the frame ends
        copy.Destroy();
    }
}

void EntitySpawner::BeginSpawnChecking() {
    StartSequence(kChecking, CheckForSectionSpawn());
}

void EntitySpawner::EndSpawnChecking() {
    StopSequence(kChecking);
}

// These three are positions along z and must shift together. _distSinceLastFloor is a length, so
// it stays. A section may be half placed at this moment, and its remaining rows are laid from the
// shifted _spawnStartZPos.
void EntitySpawner::OnCoordinateReset(float distance) {
    _endOfCurrentSectionZ -= distance;
    _currentSpawnLineZ -= distance;
    _spawnStartZPos -= distance;
}

void EntitySpawner::OnRoundReset() {
    EndSpawnChecking();
    StopSequence(kPlacing);
    // A placement that was stopped midway never reaches the line that sets this again, and without
    // it the next round would stay empty.
    _canSpawn = true;
    _endOfCurrentSectionZ = 0;
    _distSinceLastFloor = 0;
}

// A round begins with nothing between the first door and the spawn line, so a run-up line starts
// at the door and stands in for the real one until it has caught up.
Sequence EntitySpawner::CheckForSectionSpawn() {
    float runUpZ = Tuning().distBeforeFirstDoor + Tuning().firstSpawnDistAfterFirstDoor;
    // Read before the loop, so that the first difference covers only the movement since the
    // sequence began.
    float lineZ = _spawnLine->Position().z;
    while (true) {
        co_await EndOfFrame();
        const float previousZ = std::exchange(lineZ, _spawnLine->Position().z);
        _currentSpawnLineZ = std::min(runUpZ, lineZ);
        // The run-up line moves as far as the real one plus a small gain. With the run-up at 40,
        // the real line at 100 and a step of 0.5 a frame, it goes to 40.7 while the gap shrinks
        // from 60 to 59.8, so it catches up after about 300 frames. A backward jump of the real
        // line is passed on in the same way.
        runUpZ = runUpZ < lineZ ? runUpZ + (lineZ - previousZ) + kRunUpGain : kRunUpParked;
        if (_canSpawn && _endOfCurrentSectionZ < _currentSpawnLineZ) {
            StartSequence(kPlacing, SpawnTrapSection());
        }
    }
}

// Takes several frames for one section. With a floor length of 300 and 250 used, the room is 50;
// if the next door needs 20 kept free, the pick is asked for a section within 30. If there is
// none, the door goes 50 beyond the spawn line, which ends the floor at its full length.
Sequence EntitySpawner::SpawnTrapSection() {
    const float room = _floorLength - _distSinceLastFloor;
    const TrapSectionGameData* section = Rng().Chance(Tuning().rewardSectionSpawnChance)
                                             ? GetRewardSectionToSpawn(room)
                                             : GetTrapSectionToSpawn(room);
    if (!section) SpawnNewFloor(room);
    // The regular pick still decides whether a door is due, even when the test section takes its
    // place.
    if (testTrapSection) section = testTrapSection->Get<TrapSectionGameData>().Get();
    if (!section) co_return;

    // Cleared before the first wait, or the checking loop would start another section while this
    // one is being laid.
    _canSpawn = false;
    if (debugSectionNamesAsSpawned) LogInfo(section->Owner().name);
    _spawnStartZPos = _currentSpawnLineZ;
    for (SectionRow entity : section->GetRows()) {
        // The start is read anew for each row, because a coordinate reset may have moved it during
        // the wait.
        entity.position.z += _spawnStartZPos;
        if (!IsNearHighScoreLine(entity.position.z)) {
            // One faulty entity must not leave the level unbuilt.
            Guard([&] { PlaceEntity(entity); });
        } else if (debugSectionNamesAsSpawned) {
            LogInfo("HIGH SCORE SKIP!");
        }
        // Skipped rows wait as well, so 20 rows at 0.15 seconds take about 3 seconds.
        co_await Seconds(spawnTrapStepDelay);
    }
    _endOfCurrentSectionZ = _spawnStartZPos + section->GetSectionLength();
    _distSinceLastFloor += section->GetSectionLength();
    _canSpawn = true;
}

const TrapSectionGameData* EntitySpawner::GetTrapSectionToSpawn(float spaceRemaining) {
    return _sections.PickTrap(_currentFloor, spaceRemaining - _nextDoorGraceDistance, Rng());
}

const TrapSectionGameData* EntitySpawner::GetRewardSectionToSpawn(float spaceRemaining) {
    return _sections.PickReward(_currentFloor, spaceRemaining - _nextDoorGraceDistance, Rng());
}

// Compares current positions, so both sides follow a coordinate reset. The limit itself is
// allowed: with a distance of 5 and a line at 200, an entity at 196 is skipped and one at 195 is
// placed.
bool EntitySpawner::IsNearHighScoreLine(float z) const {
    return std::ranges::any_of(_highScoreLines, [z](const Ref<Object>& line) {
        return line && line->IsActive() &&
               std::abs(z - line->Position().z) < Tuning().graceDistAroundHighScoreLines;
    });
}

// The tag decides which component receives the data, so an object with one of these tags must
// carry the matching component. Objects with other tags are placed without data and are not
// counted.
Object& EntitySpawner::PlaceEntity(const SectionRow& entity) {
    Object& placed = GetScene().Spawn(_themeCont->GetThemedObject(entity.prefab), entity.position,
                                      entity.rotation);
    placed.SetLocalScale(entity.size);
    if (placed.tag == tags::kLevelTrap) {
        EntityTrap& trap = *placed.Get<EntityTrap>();
        trap.SetEntityData(entity.data);
        _entitySave->TrapSpawned(trap.type);
    } else if (placed.tag == tags::kLevelClutter) {
        placed.Get<EntityClutter>()->SetEntityData(entity.data);
    } else if (placed.tag == tags::kLevelPickup) {
        EntityPickup& pickup = *placed.Get<EntityPickup>();
        pickup.SetEntityData(entity.data);
        _entitySave->PickupSpawned(pickup.type);
    }
    return placed;
}

void EntitySpawner::SpawnNewFloor(float distToFloor) {
    // The door is chosen by the floor that ends, and everything after this line uses the floor
    // that begins. Leaving floor 3 takes entry 3, then numbers the door 4 and reads the clearance
    // for floor 4 from entry 4.
    const Asset<Template> door = DoorEnding(_currentFloor++);
    const Vec3 position{0, door->Prototype().LocalPosition().y, _currentSpawnLineZ + distToFloor};
    _distSinceLastFloor = 0;
    _endOfCurrentSectionZ = position.z + Tuning().graceDistAfterDoors;
    GetScene().Spawn(door, position).Get<FloorCheckpoint>()->SetFloor(_currentFloor, false);
    BeginFloor(_currentFloor, position);
}

Asset<Template> EntitySpawner::DoorEnding(int floor) const {
    return checkpointPrefabs.at(std::min(floor, kLastDoor));
}

void EntitySpawner::BeginFloor(int floor, Vec3 doorPosition) {
    // The clearance line is a child in front of its door, so its local z is negative: -12 keeps 12
    // free.
    _nextDoorGraceDistance =
        -DoorEnding(floor)->Get<FloorCheckpoint>()->clearanceLine->LocalPosition().z;
    SetFloorLinesNewPos(doorPosition, floor - 1);
}

// The floor behind the first door has the lobby's colour; past the last colour, it repeats.
void EntitySpawner::SetFloorLinesNewPos(Vec3 newDoorPos, int materialIndex) {
    const auto floorMaterial = [this](int index) {
        return floorLineMaterials.at(
            std::clamp(index, 0, static_cast<int>(floorLineMaterials.size()) - 1));
    };
    const Asset<Material> ahead = floorMaterial(materialIndex);
    const Asset<Material> behind =
        materialIndex < 1 ? lobbyFloorLineMat : floorMaterial(materialIndex - 1);
    const auto lay = [&](Object& line, const Object& home, Asset<Material> material) {
        line.Child(0).Get<Drawable>()->material = material;
        // Only z follows the door; x and y come from the default bar on that side.
        line.SetPosition({home.Position().x, home.Position().y, newDoorPos.z});
    };
    lay(*leftFloorAheadLine, *_leftFloorLinePosRef, ahead);
    lay(*rightFloorAheadLine, *_rightFloorLinePosRef, ahead);
    lay(*leftFloorBehindLine, *_leftFloorLinePosRef, behind);
    lay(*rightFloorBehindLine, *_rightFloorLinePosRef, behind);
}

}  // namespace klomb
