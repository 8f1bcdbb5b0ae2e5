/*
 * Adds the components of the level itself to the registry, among them the entity spawner, the
 * checkpoint, the high score lines and the trap sections. Pickups and props are registered by
 * `RegisterPickups` and `RegisterProps`, and none of their types is repeated here.
 */
#include "game/game.h"
#include "game/level/employee_stands.h"
#include "game/level/entity_spawner.h"
#include "game/level/floor_checkpoint.h"
#include "game/level/ground_resetter.h"
#include "game/level/high_score_line.h"
#include "game/level/high_score_line_v2.h"
#include "game/level/particle_resetter.h"
#include "game/level/round_object.h"
#include "game/level/spawn_boundary_mover.h"
#include "game/level/trap_section.h"
#include "game/level/trap_section_game_data.h"

namespace klomb {

void RegisterLevel(Registry& types) {
    types.Add<FloorEndlessSceneHelper, EntitySpawner, FloorCheckpoint, GroundResetter,
              HighScoreLine, HighScoreLineV2, ParticleResetter, RoundObject, DespawnObject,
              SpawnBoundaryMover, TrapSection, TrapSectionGameData>();
}

}  // namespace klomb
