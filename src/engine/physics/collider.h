#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace klomb {

class RigidBody;

/// Where two surfaces meet, the mean friction and the greater bounce count.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;  ///< 0..1

    static void Describe(Schema<PhysicsMaterial>& schema);
};

/// A shape that touches others. It belongs to the nearest body on or above its object, if there
/// is one, and grows with the object's world scale.
class Collider : public Component {
public:
    Vec3 center = kZero;
    /// A trigger reports what enters it and stops nothing.
    bool isTrigger = false;
    Asset<PhysicsMaterial> material;

    static void Describe(Schema<Collider>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void OnEnable() override { _track = {}; }

    virtual Volume WorldVolume() const = 0;
    RigidPose WorldPose() const { return {Owner().PointToWorld(center), Owner().Rotation()}; }
    Bounds WorldBounds() const { return WorldVolume().BoundsAt(WorldPose()); }

private:
    friend class ColliderTracker;

    /// What the last step saw of it.
    struct Track {
        int id = 0;  ///< 0 until a step has seen it
        size_t lineage = 0;
        const Object* root = nullptr;
        RigidBody* body = nullptr;
        bool listens = false;
        RigidPose pose;
        Vec3 rootPosition = kZero;
    };

    Track _track;
};

class BoxCollider final : public Collider {
public:
    Vec3 size = kOne;

    static void Describe(Schema<BoxCollider>& schema);
    Volume WorldVolume() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    static void Describe(Schema<SphereCollider>& schema);
    Volume WorldVolume() const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  ///< from tip to tip
    Axis axis = Axis::Y;

    static void Describe(Schema<CapsuleCollider>& schema);
    Volume WorldVolume() const override;
};

/// Visits every live collider.
template <class Visit>
void ForEachCollider(Scene& scene, Visit visit) {
    scene.ForEach<BoxCollider>(visit);
    scene.ForEach<SphereCollider>(visit);
    scene.ForEach<CapsuleCollider>(visit);
}

}  // namespace klomb
