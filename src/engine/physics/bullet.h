#pragma once

// Private to the physics sources: no public header includes this one.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/volume.h"

namespace klomb {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

/// A `Volume` as Bullet sees it: the core is the shape and the radius its margin.
class VolumeShape final : public btConvexInternalShape {
public:
    explicit VolumeShape(const Volume& volume) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_implicitShapeDimensions = ToBullet(volume.core);
        m_collisionMargin = volume.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override {
        const btVector3& core = m_implicitShapeDimensions;
        return {std::copysign(core.x(), towards.x()), std::copysign(core.y(), towards.y()),
                std::copysign(core.z(), towards.z())};
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* towards, btVector3* out,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) out[i] = localGetSupportingVertexWithoutMargin(towards[i]);
    }
    void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
        btTransformAabb(m_implicitShapeDimensions, 0, pose, low, high);
        const btVector3 margin = ToBullet(Vec3(m_collisionMargin));
        low -= margin;
        high += margin;
    }
    /// Inertia is worked out for whole bodies, never for one shape.
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Volume"; }
};

}  // namespace klomb
