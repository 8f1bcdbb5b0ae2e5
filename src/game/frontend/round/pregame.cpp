/*
 * Spawns the template lists that belong to each stage before a run, and puts down the lobby door.
 * ROUND_RESET or the end of loading places the objects and the door. StartPregameTimer, called
 * from the canvas, then spawns the countdown's objects and schedules StartGame, which announces
 * the round. Door template and floor number are chosen ahead in OnSetStartingFloor, so Start must
 * have run before the first placement.
 */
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
    _spawner = GetScene().Find<EntitySpawner>(objects::kSpawnController);
    OnSetStartingFloor(Tuning().startingFloor);
}

void Pregame::Subscribe() {
    Listen(Events::ROUND_RESET, this, &Pregame::ResetPregameObjects);
    Listen(Events::LOAD_COMPLETE_START_GAME, this, &Pregame::ResetPregameObjects);
    Listen(Events::SET_STARTING_FLOOR, this, &Pregame::OnSetStartingFloor);
}

void Pregame::StartPregameTimer() {
    SpawnAll(onCountdownStartObjects);
    // The string is the name registered in Describe, so the two must change together.
    CallAfter("StartGame", pregameWaitTime);
}

void Pregame::ResetPregameObjects() {
    SpawnAll(onPregameInitiatedObject);
    PlaceLobbyDoor();
    // The exchange clears the flag as it reads it, so one BackToMenu brings the menu's objects
    // once.
    if (std::exchange(_doLoadMenuObjects, false)) SpawnAll(onMainMenuReturnObjects);
}

void Pregame::OnSetStartingFloor(int floor) {
    // The floors above the last door reuse it.
    const Templates& doors = _spawner->checkpointPrefabs;
    // Floors count from 1, templates from 0. With 5 doors, floor 3 takes index 2, floor 9 index 4
    // and floor 0 index 0. An empty list makes at() throw.
    _firstFloorCheckpoint = doors.at(std::min<size_t>(std::max(floor, 1), doors.size()) - 1);
    floorToStart = floor;
}

void Pregame::PlaceLobbyDoor() {
    // Score takes this same distance off as the run-up, so the door stands where the score begins.
    const Vec3 position{0, _firstFloorCheckpoint->Prototype().LocalPosition().y,
                        Tuning().distBeforeFirstDoor};
    GetScene()
        .Spawn(_firstFloorCheckpoint, position)
        .Get<FloorCheckpoint>()
        ->SetFloor(floorToStart, true);
    _spawner->SetFirstDoorSpawned(floorToStart, position);
}

void Pregame::StartGame() {
    SpawnAll(onGameStartObjects);
    Events::ROUND_STARTED.FireEvent();
}

void Pregame::SpawnAll(const Templates& templates) {
    for (const Asset<Template> source : templates) GetScene().Spawn(source);
}

}  // namespace klomb
