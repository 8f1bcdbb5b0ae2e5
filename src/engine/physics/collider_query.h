#pragma once

#include <vector>

#include "engine/physics/volume.h"

namespace klomb {

class Collider;
class Scene;

/// The live colliders of one region, triggers included, as they stand now. Making one looks at
/// every collider and asking it is cheap, so make one for many questions; keep it no longer than
/// the frame.
class ColliderQuery {
public:
    struct Hit {
        Collider* collider;
        Touch touch;  ///< the normal points out of the collider
    };

    ColliderQuery(Scene& scene, const Bounds& region);

    /// Everything that the sweep touches, the earliest first. One that stands still overlaps.
    std::vector<Hit> Cast(const Sweep& sweep) const;

private:
    struct Entry {
        Collider* collider;
        Sweep standing;
        Bounds bounds;
    };

    std::vector<Entry> _entries;
};

}  // namespace klomb
