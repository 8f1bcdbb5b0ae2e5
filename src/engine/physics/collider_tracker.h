#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"

namespace klomb {

/// One live collider during one step.
struct Probe {
    Collider* collider;
    int id;  ///< new each time the collider is switched on
    RigidBody* body;
    const Object* root;
    bool listens;
    bool dynamic;
    /// Where a dynamic collider is about to go, or the way that any other has come.
    Sweep sweep;
    Bounds bounds;

    bool IsSolid() const { return !collider->isTrigger; }
};

struct ProbePair {
    const Probe* a;
    const Probe* b;
};

/// Follows the colliders from step to step, tells travel from teleports, and finds which of them
/// come near each other.
class ColliderTracker {
public:
    explicit ColliderTracker(const PhysicsSettings& settings) : _settings(settings) {}

    void Update(Scene& scene);

    std::span<const Probe> Probes() const { return _probes; }
    /// Those that may touch in this step, where one is listened to or just one is dynamic.
    std::span<const ProbePair> Pairs() const { return _pairs; }

private:
    /// A collider whose root has been moved too far for that to be travel.
    struct Leap {
        size_t probe;
        Vec3 offset;
    };

    void Follow(Collider& collider);
    void SettleLeaps();
    void FindPairs();
    bool MayTouch(const Probe& a, const Probe& b) const;

    const PhysicsSettings& _settings;
    int _lastId = 0;
    std::vector<Probe> _probes;
    std::vector<Leap> _leaps;
    std::vector<std::pair<float, int>> _alongZ;
    std::vector<ProbePair> _pairs;
};

}  // namespace klomb
