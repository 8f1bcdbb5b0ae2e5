#pragma once

#include <memory>
#include <span>

namespace klomb {

class ColliderTracker;
class Joint;
class PhysicsSettings;
class RigidBody;

/// Moves the dynamic bodies, with Bullet. Bullet is shown only those and what stands near them,
/// so the rest of the scene costs it nothing.
class Dynamics {
public:
    explicit Dynamics(const PhysicsSettings& settings);
    ~Dynamics();

    /// Moves the bodies on by one step. `joints` come parents first.
    void Step(std::span<RigidBody* const> bodies, std::span<Joint* const> joints,
              const ColliderTracker& colliders);

private:
    class World;

    std::unique_ptr<World> _world;
};

}  // namespace klomb
