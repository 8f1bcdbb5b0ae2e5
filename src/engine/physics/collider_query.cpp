/*
 * Takes a snapshot of the colliders around a region as motionless sweeps and answers questions
 * from that list alone. The constructor fills it and Cast only reads it, so a collider that moves
 * afterwards is still found where it stood.
 */
#include "engine/physics/collider_query.h"

#include "engine/physics/collider.h"

namespace klomb {

ColliderQuery::ColliderQuery(Scene& scene, const Bounds& region) {
    ForEachCollider(scene, [&](Collider& collider) {
        const RigidPose pose = collider.WorldPose();
        const Sweep standing{collider.WorldVolume(), pose, pose};
        const Bounds bounds = standing.Covered();
        if (Overlap(bounds, region)) _entries.push_back({&collider, standing, bounds});
    });
}

std::vector<ColliderQuery::Hit> ColliderQuery::Cast(const Sweep& sweep) const {
    std::vector<Hit> hits;
    const Bounds covered = sweep.Covered();
    for (const Entry& entry : _entries) {
        if (!Overlap(entry.bounds, covered)) continue;
        if (const auto touch = FirstTouch(sweep, entry.standing)) {
            hits.push_back({entry.collider, *touch});
        }
    }
    // Stable, so hits with equal times keep the order in which the scene was walked.
    std::ranges::stable_sort(hits, {}, [](const Hit& hit) { return hit.touch.time; });
    return hits;
}

}  // namespace klomb
