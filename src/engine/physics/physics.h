#pragma once

#include "engine/physics/collider_tracker.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/dynamics.h"

namespace klomb {

class Registry;

void RegisterPhysics(Registry& registry);

/// Runs a scene's physics in fixed steps.
class Physics {
public:
    explicit Physics(Scene& scene);

    /// Takes the steps that this frame's time calls for, each with the components' `PhysicsStep`
    /// and the contact notices, then puts the bodies where they are at this moment.
    void Run();

private:
    void Step();
    /// Takes stock of the bodies and joints, and of how the game has moved them.
    void Gather();
    void Show(float fraction);

    Scene& _scene;
    const PhysicsSettings& _settings;
    ColliderTracker _colliders{_settings};
    ContactReporter _contacts;
    Dynamics _dynamics{_settings};
    std::vector<RigidBody*> _bodies;  ///< those that physics places, parents first
    std::vector<Joint*> _joints;      ///< those with a dynamic end
    float _lead = 0;                  ///< seconds that the simulation is ahead of the clock
};

}  // namespace klomb
