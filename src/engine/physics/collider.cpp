/*
 * Reduces boxes, spheres and capsules to one form, a core of half extents rounded by a radius,
 * sized by the object's world scale. A box sets only the core, a sphere only the radius, and a
 * capsule a radius and one axis of the core.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_settings.h"

namespace klomb {

void PhysicsMaterial::Describe(Schema<PhysicsMaterial>& schema) {
    schema.Field("friction", &PhysicsMaterial::friction);
    schema.Field("bounciness", &PhysicsMaterial::bounciness);
}

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::center);
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("material", &Collider::material);
}

void Collider::Validate(const Json& where, const Reader&) const {
    if (Owner().layer < 0 || Owner().layer >= PhysicsSettings::kLayers) {
        where.Fail("a collider's layer must be from 0 to 30");
    }
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("size", &BoxCollider::size);
}

Volume BoxCollider::WorldVolume() const {
    // The absolute value keeps half extents positive under mirroring: size 2 at scale -3 gives 3.
    return {glm::abs(size * Owner().Scale()) / 2.0f};
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("radius", &SphereCollider::radius);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    // The largest scale wins, since the shape must stay round: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    return {kZero, radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("radius", &CapsuleCollider::radius);
    schema.Field("height", &CapsuleCollider::height);
    schema.Field("axis", &CapsuleCollider::axis);
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    const int along = static_cast<int>(axis);
    // The remainders pick the two axes across the capsule; for Y (1) they are Z (2) and X (0).
    Volume volume{kZero, radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
    // Height includes the caps, so height 2 with radius 0.5 leaves a half core of 0.5. A capsule
    // shorter than it is wide clamps to 0 and becomes a sphere.
    volume.core[along] = std::max(0.0f, height * scale[along] / 2 - volume.radius);
    return volume;
}

}  // namespace klomb
