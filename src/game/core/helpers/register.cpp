/*
 * Adds the nine helper components to the type registry in one call, so a new helper has to join
 * this list.
 */
#include "game/core/helpers/motion_helpers.h"
#include "game/core/helpers/soft_normals_to_vertex_color.h"
#include "game/core/helpers/visibility_helpers.h"
#include "game/game.h"

namespace klomb {

void RegisterHelpers(Registry& types) {
    types.Add<SetAnimatorTrigger, MatchTransInEdit, SampleTargetAgent, GotoWaypoint, SetSorting,
              AndroidParticleLimiter, DiasbleAtStart, HideAtStart, SoftNormalsToVertexColor>();
}

}  // namespace klomb
