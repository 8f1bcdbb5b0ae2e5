/*
 * Takes a door from its creation to the round reset that destroys it. SetFloor must come before
 * Start, which uses the number and the first-door flag to choose employees, scene and digits. The
 * runner's entry then opens the door once, provided the round has started: it hands over control
 * or records the cleared floor and raises the speed, announces the new floor and throws the
 * leaves.
 */
#include "game/level/floor_checkpoint.h"

#include <fmt/format.h>

#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/character/catalogue/character_loader.h"
#include "game/character/runner/character_motor.h"
#include "game/core/entity_save_data_controller.h"
#include "game/core/game_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

constexpr int kFirstEndlessFloor = 10;
constexpr Vec3 kSlam{10, 0, 100};

}  // namespace

void FloorCheckpoint::Describe(Schema<FloorCheckpoint>& schema) {
    schema.Inherit<EmployeeStands>();
    schema.Field("floorNum01", &FloorCheckpoint::floorNum01);
    schema.Field("floorNum02", &FloorCheckpoint::floorNum02);
    schema.Required("RBDoorLeft", &FloorCheckpoint::RBDoorLeft);
    schema.Required("RBDoorRight", &FloorCheckpoint::RBDoorRight);
    schema.Field("CelebrationObjects", &FloorCheckpoint::CelebrationObjects);
    schema.Field("Floor10Scenes", &FloorCheckpoint::Floor10Scenes);
    schema.Required("clearanceLine", &FloorCheckpoint::clearanceLine);
}

void FloorCheckpoint::OnEnable() {
    Listen(Events::ROUND_STARTED, this, &FloorCheckpoint::OnRoundStart);
    Listen(Events::ROUND_RESET, this, &FloorCheckpoint::OnRoundReset);
}

void FloorCheckpoint::SetFloor(int floor, bool isFirst) {
    _floor = floor;
    _isFirst = isFirst;
    if (floor >= 2) _roundStarted = true;  // a door made during a run never hears it start
    GetScene()
        .Find<EntitySaveDataController>(objects::kDataController)
        ->TrapSpawned(EntityTrap::EntityTrapType::LevelDoor);
}

void FloorCheckpoint::Start() {
    RBDoorLeft->isKinematic = RBDoorRight->isKinematic = false;
    _skinSelector = GetScene().Find<CharacterLoader>(objects::kCharacterLoader);
    if (!_isFirst) InstantiateCharacters();
    // Lower floors return here, so they can do without the two number texts. Floor 10 reads "10.".
    if (_floor < kFirstEndlessFloor) return;
    // The scene first: a door without its numbers still throws its party.
    if (!Floor10Scenes.empty()) Rng().Pick(Floor10Scenes)->SetActive(true);
    floorNum01->text = floorNum02->text = fmt::format("{}.", _floor);
}

void FloorCheckpoint::InstantiateCharacters() {
    for (size_t i = 0; i < NPCSpawns.size(); ++i) PlaceEmployee(i);
}

void FloorCheckpoint::OnTriggerEnter(const Contact& contact) {
    Object& runner = contact.other.Root();
    // The tag is looked up on the root, so a contact with any part of the runner counts.
    if (runner.tag != tags::kPlayer || _hasOpened || !_roundStarted) return;
    // Set before the events go out, so that a second contact cannot save the floor or raise the
    // speed again.
    _hasOpened = true;

    // Before the run proper, passing a door only hands over control: no floor is saved and the
    // speed stays.
    if (Tuning().currentGameState == GameController::GameState::Pregame) {
        Events::CONTROL_STARTED.FireEvent();
    } else {
        Store().SaveFloorCleared(_skinSelector->GetCurrentSkin());
        BoostSpeed(*runner.Get<CharacterMotor>());
    }
    Events::NEW_FLOOR_STARTED.FireEvent(_floor);
    GoDoorCollision();
    if (CelebrationObjects) {
        CelebrationObjects->SetActive(true);
        PlaySound("newDoorReached");
    }
}

void FloorCheckpoint::BoostSpeed(CharacterMotor& motor) {
    motor.FloorSpeedIncrease();
}

void FloorCheckpoint::GoDoorCollision() {
    PlaySound("doorSlam");
    for (const Ref<RigidBody>& leaf : {RBDoorLeft, RBDoorRight}) {
        // A kinematic body ignores forces, so this has to come before the impulse.
        leaf->isKinematic = false;
        leaf->AddForce(kSlam, ForceMode::Impulse);
    }
}

}  // namespace klomb
