/*
 * Moves two ground tiles ahead of the runner in turn, by watching the front one and placing the
 * other beyond it once the runner passes its middle. Load has to set both tiles before a player is
 * set, as the watching sequence reads them each frame.
 */
#include "game/level/ground_resetter.h"

#include "engine/scene/template.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"

namespace klomb {

void GroundResetter::Describe(Schema<GroundResetter>& schema) {
    schema.Required("floorSectionPrefab", &GroundResetter::floorSectionPrefab);
}

void GroundResetter::Subscribe() {
    Listen(Events::LOAD_1_SCRIPTS, this, &GroundResetter::Load);
    Listen(Events::PLAYER_SET, this, &GroundResetter::OnPlayerSet);
    Listen(Events::COORDINATE_RESET, this, &GroundResetter::OnCoordinateReset);
    Listen(Events::PLAYER_KILLED, this, &GroundResetter::OnPlayerKilled);
    Listen(Events::ROUND_RESET, this, &GroundResetter::OnRoundReset);
}

void GroundResetter::Load() {
    Object& first = *GetScene().Find(objects::kGroundSection);
    const Vec3 behind = first.Position() - kForward * first.LocalScale().x;
    _tiles[0] = {first, first.Position()};
    _tiles[1] = {GetScene().Spawn(floorSectionPrefab, behind), behind};
}

void GroundResetter::OnPlayerSet(Object& player) {
    // Ends the watch on an earlier player, so that only one sequence shifts the tiles.
    StopSequences();
    StartSequence(CheckForShift(player));
}

void GroundResetter::OnCoordinateReset(float distance) {
    for (const Tile& tile : _tiles) tile.object->Move(-kForward * distance);
}

void GroundResetter::OnPlayerKilled() {
    StopSequences();
    // The round reset returns the tiles to their homes, where tile 0 is in front again.
    _watched = 0;
}

void GroundResetter::OnRoundReset() {
    for (const Tile& tile : _tiles) tile.object->SetPosition(tile.home);
}

Sequence GroundResetter::CheckForShift(Ref<Object> player) {
    while (true) {
        co_await EndOfFrame();
        if (_tiles[_watched].object->Position().z < player->Position().z) ShiftFloors();
    }
}

// With tiles 100 long at 0 and -100, passing 0 sends the rear tile to 100 and makes it the watched
// one. Passing 100 then sends the first to 200.
void GroundResetter::ShiftFloors() {
    const Object& passed = *_tiles[_watched].object;
    _watched = 1 - _watched;
    Object& next = *_tiles[_watched].object;
    next.SetPosition(
        {next.Position().x, next.Position().y, passed.Position().z + passed.LocalScale().x});
}

}  // namespace klomb
