#include "engine/physics/collider_tracker.h"

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"

namespace klomb {
namespace {

/// A root that moves farther between two steps was teleported. The runner at top speed covers
/// half of this in a frame of 0.1 s.
constexpr float kLongestTravel = 20;
/// The same for a part within its root, which is how a looping clip snaps back.
constexpr float kLongestSwing = 3;
/// Bodies rest on each other with a slight gap, and that must count as touching.
constexpr float kRestingGap = 0.03f;
/// Room for a dynamic collider to be deflected within a step.
constexpr float kDeflection = 0.3f;

/// Changes when an object gets another ancestor, or one of them another component.
size_t Lineage(const Object& object) {
    size_t hash = 0;
    for (const Object* link = &object; link; link = link->Parent()) {
        hash = (hash * 31 + std::hash<const Object*>()(link)) * 31 + link->Components().size();
    }
    return hash;
}

bool Listens(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return dynamic_cast<const ContactListener*>(component.get()) != nullptr;
    });
}

}  // namespace

void ColliderTracker::Update(Scene& scene) {
    _probes.clear();
    _leaps.clear();
    ForEachCollider(scene, [this](Collider& collider) { Follow(collider); });
    SettleLeaps();
    FindPairs();
}

void ColliderTracker::Follow(Collider& collider) {
    Object& object = collider.Owner();
    Collider::Track& track = collider._track;
    const Collider::Track last = track;
    if (track.id == 0) track.id = ++_lastId;
    track.lineage = Lineage(object);
    if (track.lineage != last.lineage) {
        track.root = &object.Root();
        track.body = object.GetAbove<RigidBody>().Get();
        track.listens = Listens(object) || (track.body && Listens(track.body->Owner()));
    }
    track.pose = collider.WorldPose();
    track.rootPosition = track.root->Position();
    if (track.body && !track.body->detectCollisions) return;

    const bool dynamic = track.body && track.body->IsDynamic();
    Sweep sweep{collider.WorldVolume(), track.pose, track.pose};
    if (dynamic) {
        sweep.volume.radius += kRestingGap;
        sweep.to.position += track.body->velocity * Clock::kPhysicsStep;
    } else if (track.root == last.root && track.pose != last.pose) {
        const Vec3 offset = track.rootPosition - last.rootPosition;
        if (glm::distance(last.pose.position + offset, track.pose.position) < kLongestSwing) {
            sweep.from = last.pose;
        } else {
            sweep.from.position -= offset;
        }
        if (glm::length(offset) > kLongestTravel) _leaps.push_back({_probes.size(), offset});
    }
    _probes.push_back({&collider, track.id, track.body, track.root, track.listens, dynamic, sweep});
}

void ColliderTracker::SettleLeaps() {
    if (_leaps.empty()) return;
    // When the whole world is shifted, what differs from the common offset is still travel.
    std::ranges::stable_sort(_leaps, {}, [](const Leap& leap) { return leap.offset.z; });
    const Vec3 shift = _leaps[_leaps.size() / 2].offset;
    for (const Leap& leap : _leaps) {
        const bool shifted = glm::distance(leap.offset, shift) < kLongestTravel;
        _probes[leap.probe].sweep.from.position += shifted ? shift : leap.offset;
    }
}

void ColliderTracker::FindPairs() {
    _alongZ.clear();
    for (Probe& probe : _probes) {
        const Bounds covered = probe.sweep.Covered();
        const float margin = probe.dynamic ? kDeflection : 0;
        probe.bounds = {covered.min - margin, covered.max + margin};
        _alongZ.emplace_back(probe.bounds.min.z, _alongZ.size());
    }
    std::ranges::sort(_alongZ);

    _pairs.clear();
    for (auto first = _alongZ.begin(); first != _alongZ.end(); ++first) {
        const Probe& a = _probes[first->second];
        for (auto next = first + 1; next != _alongZ.end() && next->first <= a.bounds.max.z;
             ++next) {
            const Probe& b = _probes[next->second];
            const bool matters = a.listens || b.listens || a.dynamic != b.dynamic;
            if (matters && Overlap(a.bounds, b.bounds) && MayTouch(a, b))
                _pairs.push_back({&a, &b});
        }
    }
}

bool ColliderTracker::MayTouch(const Probe& a, const Probe& b) const {
    if (a.body == b.body || (a.body && b.body && a.body->IsJoinedTo(*b.body))) return false;
    // The animated parts of one thing overlap all the time.
    if (a.root == b.root && !a.dynamic && !b.dynamic && a.IsSolid() && b.IsSolid()) return false;
    return _settings.LayersMeet(a.collider->Owner().layer, b.collider->Owner().layer);
}

}  // namespace klomb
