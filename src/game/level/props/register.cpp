/*
 * Adds the prop components to the registry. `LooseLetters` is abstract and so not listed, whereas
 * `AddForce` is, as it also serves on its own beside `RandomBomb`.
 */
#include "game/game.h"
#include "game/level/props/body_props.h"
#include "game/level/props/effect_props.h"
#include "game/level/props/loose_letters.h"
#include "game/level/props/placement_props.h"
#include "game/level/props/rotators.h"

namespace klomb {

void RegisterProps(Registry& types) {
    types.Add<Rotator, ObjectRotate, AddForce, RandomBomb, ActivateRigidBody, WeaponOptions,
              TextSpawner, TextHeadSpawn, DeparentChildrenOnSpawn, RandomizePathPosition,
              ParticlesTimedEmission, TrailRendererOrder>();
}

}  // namespace klomb
