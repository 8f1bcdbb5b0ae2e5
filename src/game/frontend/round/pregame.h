#pragma once

#include "game/core/boot_controller.h"

namespace klomb {

class EntitySpawner;

/// Sets the stage for a round, and counts down from the start button until the runner sets off.
class Pregame final : public BootController {
public:
    using Templates = std::vector<Asset<Template>>;

    float pregameWaitTime = 2;  ///< seconds
    int floorToStart = 1;       ///< the floor of the next lobby door
    // What is created at each of these moments.
    Templates onMainMenuReturnObjects;
    Templates onPregameInitiatedObject;
    Templates onCountdownStartObjects;
    Templates onGameStartObjects;

    static void Describe(Schema<Pregame>& schema);
    void Start() override;
    void Subscribe() override;

    void StartPregameTimer();
    /// The next placement will also create the menu's objects.
    void BackToMenu() { _doLoadMenuObjects = true; }
    void ResetPregameObjects();

private:
    void OnSetStartingFloor(int floor);
    void PlaceLobbyDoor();
    void StartGame();
    void SpawnAll(const Templates& templates);

    Ref<EntitySpawner> _spawner;
    Asset<Template> _firstFloorCheckpoint;  ///< the lobby door of the next round
    bool _doLoadMenuObjects = true;
};

}  // namespace klomb
