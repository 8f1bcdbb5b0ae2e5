/*
 * Walks the object over the ground each update, straight towards its destination, and turns it to
 * face the way until it is within the stopping distance.
 */
#include "engine/animation/navigation_agent.h"

namespace klomb {

void NavigationAgent::Describe(Schema<NavigationAgent>& schema) {
    schema.Field("speed", &NavigationAgent::speed);
    schema.Field("turnRate", &NavigationAgent::turnRate);
    schema.Field("stoppingDistance", &NavigationAgent::stoppingDistance);
}

void NavigationAgent::Update() {
    if (!destination) return;
    const Vec3 way = (*destination - Owner().Position()) * Vec3(1, 0, 1);
    const float left = glm::length(way) - stoppingDistance;
    if (left < 1e-3f) return;

    // Capping the step at what is left keeps a long frame from overshooting.
    Owner().Move(glm::normalize(way) * std::min(left, speed * Time().delta));
    Owner().SetRotation(Lerp(Owner().Rotation(), LookRotation(way), turnRate * Time().delta));
}

}  // namespace klomb
