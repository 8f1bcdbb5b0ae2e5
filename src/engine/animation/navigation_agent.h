#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Walks its object to a destination. The floor is one convex area, so the way is straight.
class NavigationAgent final : public Component {
public:
    std::optional<Vec3> destination;  ///< in the world; its height does not matter
    float speed = 3.5f;               ///< units per second
    float turnRate = 8;               ///< how briskly it faces its way, per second
    float stoppingDistance = 0;

    static void Describe(Schema<NavigationAgent>& schema);

    void Update() override;
};

}  // namespace klomb
