/*
 * Makes a single change to an object's placement at its start: a container hands over its listed
 * children, and a path animator gets a random position on its path.
 */
#include "game/level/props/placement_props.h"

#include "engine/animation/path_animator.h"

namespace klomb {

void DeparentChildrenOnSpawn::Describe(Schema<DeparentChildrenOnSpawn>& schema) {
    schema.Field("childrenToDeparent", &DeparentChildrenOnSpawn::childrenToDeparent);
    schema.Field("destroyContainerAfterDeparent",
                 &DeparentChildrenOnSpawn::destroyContainerAfterDeparent);
}

void DeparentChildrenOnSpawn::Start() {
    for (const Ref<Object>& child : childrenToDeparent) child->SetParent(Owner().Parent());
    // Comes after the hand-over, since children still below the container would be destroyed with
    // it.
    if (destroyContainerAfterDeparent) Owner().Destroy();
}

void RandomizePathPosition::Start() {
    const Ref<PathAnimator> path = Owner().Get<PathAnimator>();
    path->position = Rng().Value();
    path->UpdateTarget();
}

}  // namespace klomb
