/*
 * Counts spawns by type in two maps, writes a total and a count for each type to the store when
 * the runner dies, and empties the maps at the round's reset.
 */
#include "game/core/entity_save_data_controller.h"

#include "game/core/events.h"
#include "game/core/save_data_controller.h"

namespace klomb {
namespace {

int Total(const auto& tallies) {
    int total = 0;
    for (const auto& [type, count] : tallies) total += count;
    return total;
}

}  // namespace

void EntitySaveDataController::OnEnable() {
    Listen(Events::PLAYER_KILLED, this, &EntitySaveDataController::OnPlayerKilled);
    Listen(Events::ROUND_RESET, this, &EntitySaveDataController::OnRoundReset);
}

void EntitySaveDataController::OnPlayerKilled() {
    SaveDataController& store = Store();
    store.SaveTrapsSpawnedTotal(Total(_traps));
    // A type that never spawned has no entry in the map, so nothing is saved for it.
    for (const auto& [type, count] : _traps) store.SaveTrapsSpawnedType(count, EnumName(type));
    store.SavePickupsSpawnedTotal(Total(_pickups));
    for (const auto& [type, count] : _pickups) store.SavePickupsSpawnedType(count, EnumName(type));
}

void EntitySaveDataController::OnRoundReset() {
    _traps.clear();
    _pickups.clear();
}

}  // namespace klomb
