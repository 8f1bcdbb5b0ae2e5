#include "game/frontend/round/pregame.h"

#include "engine/scene/template.h"
#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/core/scene_objects.h"
#include "game/level/entity_spawner.h"
#include "game/level/floor_checkpoint.h"

namespace klomb {

void Pregame::Describe(Schema<Pregame>& schema) {
    schema.Field("pregameWaitTime", &Pregame::pregameWaitTime);
    schema.Field("onMainMenuReturnObjects", &Pregame::onMainMenuReturnObjects);
    schema.Field("onPregameInitiatedObject", &Pregame::onPregameInitiatedObject);
    schema.Field("onCountdownStartObjects", &Pregame::onCountdownStartObjects);
    schema.Field("onGameStartObjects", &Pregame::onGameStartObjects);
    schema.Method("StartGame", &Pregame::StartGame);
}

void Pregame::Start() {
    floorToStart = Tuning().startingFloor;
}

void Pregame::Subscribe() {
    Listen(Events::ROUND_RESET, this, &Pregame::ResetPregameObjects);
    Listen(Events::LOAD_COMPLETE_START_GAME, this, &Pregame::ResetPregameObjects);
    Listen(Events::SET_STARTING_FLOOR, this, &Pregame::OnSetStartingFloor);
}

void Pregame::StartPregameTimer() {
    SpawnAll(onCountdownStartObjects);
    CallAfter("StartGame", pregameWaitTime);
}

void Pregame::ResetPregameObjects() {
    SpawnAll(onPregameInitiatedObject);
    PlaceLobbyDoor();
    if (std::exchange(_doLoadMenuObjects, false)) SpawnAll(onMainMenuReturnObjects);
}

void Pregame::PlaceLobbyDoor() {
    EntitySpawner& spawner = *GetScene().Find<EntitySpawner>(objects::kSpawnController);
    const Templates& doors = spawner.checkpointPrefabs;
    const Asset<Template> door = doors.at(std::min<size_t>(floorToStart, doors.size()) - 1);
    const Vec3 position{0, door->Prototype().LocalPosition().y, Tuning().distBeforeFirstDoor};
    GetScene().Spawn(door, position).Get<FloorCheckpoint>()->SetFloor(floorToStart, true);
    spawner.SetFirstDoorSpawned(floorToStart, position);
}

void Pregame::StartGame() {
    SpawnAll(onGameStartObjects);
    Events::ROUND_STARTED.FireEvent();
}

void Pregame::SpawnAll(const Templates& templates) {
    for (const Asset<Template> source : templates) GetScene().Spawn(source);
}

}  // namespace klomb
