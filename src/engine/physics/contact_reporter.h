#pragma once

#include "engine/physics/collider_tracker.h"

namespace klomb {

/// Tells listeners of touches that begin. Bullet's own contacts would miss a fast runner's bones,
/// so these are found by sweeping.
class ContactReporter {
public:
    /// Notices go out in the order in which the touches happened.
    void Report(std::span<const ProbePair> pairs);

private:
    std::vector<std::pair<int, int>> _touching;  ///< ids, sorted
};

}  // namespace klomb
