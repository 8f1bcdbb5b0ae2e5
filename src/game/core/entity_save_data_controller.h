#pragma once

#include <map>

#include "game/model/entities.h"

namespace klomb {

/// Tallies the traps and pickups that a round spawns, and adds them to the store at a death.
class EntitySaveDataController final : public Component {
public:
    void OnEnable() override;

    void TrapSpawned(EntityTrap::EntityTrapType type) { ++_traps[type]; }
    void PickupSpawned(EntityPickup::EntityPickupType type) { ++_pickups[type]; }

private:
    void OnPlayerKilled();
    void OnRoundReset();

    std::map<EntityTrap::EntityTrapType, int> _traps;
    std::map<EntityPickup::EntityPickupType, int> _pickups;
};

}  // namespace klomb
