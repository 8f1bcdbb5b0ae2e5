/*
 * Adds the runner's component types to the registry in a single call.
 */
#include "game/character/runner/ability_meters.h"
#include "game/character/runner/animation_footsteps.h"
#include "game/character/runner/character_collision.h"
#include "game/character/runner/character_motor.h"
#include "game/character/runner/character_stats_controller.h"
#include "game/character/runner/helmet_animator.h"
#include "game/character/runner/input_controller.h"
#include "game/character/runner/sprint_dust_particles.h"
#include "game/game.h"

namespace klomb {

void RegisterRunner(Registry& types) {
    // The list is in alphabetical order. Each type needs its own entry even where two share a
    // header, as HelmetAnimator and HelmetModelAnimHook do.
    types.Add<AnimationFootsteps, CharacterCollision, CharacterMotor, CharacterStatsController,
              DoubleDownMeter, HelmetAnimator, HelmetModelAnimHook, InputController, JumpMeter,
              LungeMeter, SprintDustParticles, WalkMeter>();
}

}  // namespace klomb
