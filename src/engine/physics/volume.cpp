/*
 * Finds when and where two moving, turning volumes touch. FirstTouch splits the sweeps into short
 * steps and asks TouchAt about each; TouchAt places both volumes at that time, rules out distant
 * pairs by their bounds and leaves the exact answer to Bullet's closest-point search. The pose
 * arithmetic here serves both and expects unit quaternions.
 */
#include "engine/physics/volume.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/bullet.h"
#include "engine/scene/object.h"

namespace klomb {
namespace {

/// Relative motion between two tests of a sweep; every bone is thicker than this.
constexpr float kStride = 0.2f;

/// How far turning carries the volume's farthest corner, at most.
float TurnDistance(const Sweep& sweep) {
    // The vector part of a unit quaternion has length sin(angle / 2), so this is the chord of the
    // turn: a corner 1 away that makes a quarter turn moves about 1.41.
    const Quat turn = sweep.to.rotation * glm::conjugate(sweep.from.rotation);
    return 2 * glm::length(Vec3(turn.x, turn.y, turn.z)) * glm::length(sweep.volume.core);
}

}  // namespace

RigidPose RigidPose::Of(const Object& object) {
    return {object.Position(), object.Rotation()};
}

RigidPose RigidPose::operator*(const RigidPose& inner) const {
    // Normalizing keeps rounding errors from growing through chains of products.
    return {*this * inner.position, glm::normalize(rotation * inner.rotation)};
}

RigidPose RigidPose::Inverse() const {
    const Quat back = glm::conjugate(rotation);
    return {back * -position, back};
}

RigidPose Lerp(const RigidPose& from, const RigidPose& to, float factor) {
    // Returns the end pose exactly, without rounding from interpolation.
    if (factor >= 1 || from == to) return to;
    return {Lerp(from.position, to.position, factor), Lerp(from.rotation, to.rotation, factor)};
}

Bounds Volume::BoundsAt(const RigidPose& pose) const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // A core of (2, 1, 0) turned a quarter about z reaches (1, 2, 0), plus the radius on each
    // axis.
    const Vec3 reach = glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y +
                       glm::abs(axes[2]) * core.z + radius;
    return {pose.position - reach, pose.position + reach};
}

Bounds Sweep::Covered() const {
    const Bounds end = volume.BoundsAt(to);
    if (from == to) return end;
    const Bounds start = volume.BoundsAt(from);
    return {glm::min(start.min, end.min), glm::max(start.max, end.max)};
}

std::optional<Touch> TouchAt(const Sweep& a, const Sweep& b, float time) {
    const RigidPose poseA = Lerp(a.from, a.to, time);
    const RigidPose poseB = Lerp(b.from, b.to, time);
    if (!Overlap(a.volume.BoundsAt(poseA), b.volume.BoundsAt(poseB))) return std::nullopt;

    const VolumeShape shapeA(a.volume);
    const VolumeShape shapeB(b.volume);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(poseA);
    input.m_transformB = ToBullet(poseB);
    btPointCollector closest;
    btGjkPairDetector(&shapeA, &shapeB, &simplex, &depth).getClosestPoints(input, closest, nullptr);

    // No closest points are found only where the cores meet in a degenerate way.
    if (!closest.m_hasResult) return Touch{time, poseA.position};
    // Overlap comes back as a negative distance, and exact contact at 0 counts as a touch.
    if (closest.m_distance > 0) return std::nullopt;
    return Touch{time, FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld)};
}

std::optional<Touch> FirstTouch(const Sweep& a, const Sweep& b) {
    // Only relative motion matters: two volumes that move alike without turning need a single
    // test.
    const Vec3 drift = (a.to.position - a.from.position) - (b.to.position - b.from.position);
    const float travel = glm::length(drift) + TurnDistance(a) + TurnDistance(b);
    // A travel of 0.5 gives 3 tests, at 1/3, 2/3 and 1; a pair at rest is tested once, at 1.
    const float tests = std::max(1.0f, std::ceil(travel / kStride));
    for (int test = 1; test <= tests; ++test) {
        if (const auto touch = TouchAt(a, b, test / tests)) return touch;
    }
    return std::nullopt;
}

}  // namespace klomb
