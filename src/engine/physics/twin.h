#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/collider_tracker.h"

namespace klomb {

/// Something of the scene as Bullet holds it; it is in the world for as long as it lives.
class Twin {
public:
    /// What a twin may touch besides the floor.
    struct Filter {
        const RigidBody* body = nullptr;
        int layer = 0;
        bool solid = true;

        bool operator==(const Filter&) const = default;
    };

    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;

    /// Nullptr for the floor.
    static const Twin* Of(const btCollisionObject& object) {
        return static_cast<const Twin*>(object.getUserPointer());
    }

    const Filter& GetFilter() const { return _filter; }
    btRigidBody& Native() { return _native; }

protected:
    Twin(btDynamicsWorld& world, const Filter& filter);
    ~Twin() { _world.removeRigidBody(&_native); }

    void AddShape(const Volume& volume, const RigidPose& pose);
    void Enter(const RigidPose& pose);
    void SetMaterial(Asset<PhysicsMaterial> material);

private:
    btDynamicsWorld& _world;
    Filter _filter;
    std::vector<std::unique_ptr<btCollisionShape>> _parts;
    btCompoundShape _shape{false};
    btRigidBody _native{1, nullptr, &_shape};
};

/// A solid collider that physics does not move, for as long as a dynamic body is near it.
class ObstacleTwin final : public Twin {
public:
    ObstacleTwin(btDynamicsWorld& world, const Probe& probe);

    /// False once the collider has changed so that it needs a new twin.
    bool Matches(const Probe& probe) const;
    /// Makes it cover that part of its sweep in the next substep.
    void Move(const Probe& probe, float from, float to);

private:
    Volume _volume;
};

}  // namespace klomb
