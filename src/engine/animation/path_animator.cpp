/*
 * Moves a target along a curve by a share of the path's length, which each update advances and
 * then turns into a place. A table of distances, measured at samples along every leg, links the
 * two and keeps the speed even where the curve's own parameter does not. The table is kept once
 * built, so the waypoints and `loop` must be settled before anything asks for it.
 */
#include "engine/animation/path_animator.h"

namespace klomb {
namespace {

constexpr int kSamplesPerLeg = 16;

}  // namespace

void PathAnimator::Waypoint::Describe(Schema<Waypoint>& schema) {
    schema.Required("position", &Waypoint::position);
    schema.Field("calls", &Waypoint::calls);
}

void PathAnimator::Describe(Schema<PathAnimator>& schema) {
    schema.Required("target", &PathAnimator::target);
    schema.Required("waypoints", &PathAnimator::waypoints);
    schema.Field("loop", &PathAnimator::loop);
    schema.Field("faceForward", &PathAnimator::faceForward);
    schema.Field("playing", &PathAnimator::playing);
    schema.Field("speed", &PathAnimator::speed);
    schema.Field("position", &PathAnimator::position);
    schema.Method("Play", &PathAnimator::Play);
    schema.Method("Pause", &PathAnimator::Pause);
}

void PathAnimator::Validate(const Json& where, const Reader&) const {
    // The count is tested first, as an open path without waypoints would make `LegCount` wrap
    // round. A length of 0 is refused because other methods divide by it.
    if (waypoints.size() < 2 || Distances().back() == 0) where.Fail("a path must lead somewhere");
}

float PathAnimator::WaypointPosition(int index) const {
    const int waypoint = std::clamp<int>(index, 0, waypoints.size() - 1);
    return Distances()[waypoint * kSamplesPerLeg] / Distances().back();
}

void PathAnimator::Update() {
    if (!playing) return;
    Travel((speed + velocityBias) * Time().delta / Distances().back());
    UpdateTarget();
}

void PathAnimator::Travel(float share) {
    float goal = position + std::min(share, 1.0f);
    for (size_t leg = 1; leg <= LegCount(); ++leg) {
        const float arrival = Distances()[leg * kSamplesPerLeg] / Distances().back();
        // A waypoint that lies at `position` has been reached already and does not run its calls
        // again.
        if (arrival <= position || arrival > goal) continue;

        position = arrival;
        waypoints[leg % waypoints.size()].calls.Run();
        // A call may have paused the path, which then stops at this waypoint.
        if (!playing) goal = arrival;
        // What is left is travelled from the start: from 0.9 by 0.3 the goal is 1.2, so 0.2
        // remains after the wrap.
        if (loop && arrival == 1) {
            position = 0;
            return Travel(goal - 1);
        }
    }
    position = loop ? glm::fract(goal) : Clamp01(goal);
}

void PathAnimator::UpdateTarget() {
    if (!target) return;
    const std::vector<float>& distances = Distances();
    const float distance = Clamp01(position) * distances.back();
    // The search leaves out both ends, so `after` has a neighbour before it and can be read even
    // at the very end. With distances 0, 1 and 3, a distance of 2 gives 1.5 samples.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const float within = *after > after[-1] ? Map(distance, after[-1], *after, 0, 1) : 0;
    const float progress = (after - distances.begin() - 1 + within) / kSamplesPerLeg;

    target->SetPosition(Owner().PointToWorld(PointAt(progress)));
    const float glance = 0.5f / kSamplesPerLeg;
    const Vec3 ahead = PointAt(progress + glance) - PointAt(progress - glance);
    if (faceForward && ahead != kZero)
        target->SetRotation(Owner().Rotation() * LookRotation(ahead));
}

Vec3 PathAnimator::PointAt(float progress) const {
    const int count = static_cast<int>(waypoints.size());
    if (!loop) progress = std::clamp<float>(progress, 0, count - 1);
    const int leg = static_cast<int>(std::floor(progress));
    const auto point = [&](int offset) {
        const int index = leg + offset;
        // Whole laps are added before the remainder because a glance back from the start makes the
        // index negative: -2 among four waypoints becomes 2.
        return waypoints[loop ? (index + 2 * count) % count : std::clamp(index, 0, count - 1)]
            .position;
    };

    // A cubic that leaves each waypoint parallel to the line between its neighbours.
    const float t = progress - leg;
    const Vec3 leaving = (point(1) - point(-1)) / 2.0f;
    const Vec3 arriving = (point(2) - point(0)) / 2.0f;
    return Lerp(point(0), point(1), glm::smoothstep(0.0f, 1.0f, t)) +
           (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

const std::vector<float>& PathAnimator::Distances() const {
    if (!_distances.empty()) return _distances;
    _distances = {0};
    for (size_t i = 0; i < LegCount() * kSamplesPerLeg; ++i) {
        const Vec3 from = PointAt(static_cast<float>(i) / kSamplesPerLeg);
        const Vec3 to = PointAt(static_cast<float>(i + 1) / kSamplesPerLeg);
        _distances.push_back(_distances.back() + glm::distance(from, to));
    }
    return _distances;
}

}  // namespace klomb
