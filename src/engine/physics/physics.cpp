#include "engine/physics/physics.h"

#include "engine/content/registry.h"
#include "engine/physics/joint.h"

namespace klomb {
namespace {

/// A longer frame slows physics down rather than making the next frame longer still.
constexpr float kLongestFrame = 0.1f;
/// The solver never reports so small a load, so such a joint is simply parted.
constexpr float kFeebleJoint = 0.01f;

int Depth(const Object& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

}  // namespace

void RegisterPhysics(Registry& registry) {
    registry.Add<RigidBody, BoxCollider, SphereCollider, CapsuleCollider, Joint>();
}

Physics::Physics(Scene& scene)
    : _scene(scene), _settings(scene.GetContent().Load<PhysicsSettings>("physics/world")) {}

void Physics::Run() {
    Gather();
    for (_lead -= std::min(_scene.Time().delta, kLongestFrame); _lead < 0;
         _lead += Clock::kPhysicsStep) {
        Step();
    }
    Show(1 - _lead / Clock::kPhysicsStep);
}

void Physics::Step() {
    Show(1);
    _scene.RunPhysicsStep();
    Gather();
    _colliders.Update(_scene);
    _dynamics.Step(_bodies, _joints, _colliders);
    Show(1);
    _contacts.Report(_colliders.Pairs());
    Gather();
}

void Physics::Gather() {
    _joints.clear();
    _scene.ForEach<RigidBody>([](RigidBody& body) { body._joinedTo = nullptr; });
    _scene.ForEach<Joint>([this](Joint& joint) {
        if (!joint.Holds()) return;
        if (joint.breakForce <= kFeebleJoint) return joint.Break();
        joint.Body()._joinedTo = joint.connectedBody.Get();
        if (joint.Body().IsDynamic() || joint.connectedBody->IsDynamic()) _joints.push_back(&joint);
    });

    _bodies.clear();
    _scene.ForEach<RigidBody>([this](RigidBody& body) {
        if (!body.IsDynamic()) body.Sleep();
        // A kinematic bone pins its doll, so the falling bones above it must not take it along.
        const bool pins = body._joinedTo && body._joinedTo->IsDynamic();
        if (body.isKinematic && !pins) return body._motion.reset();
        if (!body._motion) body._motion.emplace(body.Owner());
        body._motion->Adopt();
        _bodies.push_back(&body);
    });
    std::ranges::stable_sort(_bodies, {}, [](RigidBody* body) { return Depth(body->Owner()); });
}

void Physics::Show(float fraction) {
    for (RigidBody* body : _bodies) body->_motion->Show(body->IsDynamic() ? fraction : 1);
}

}  // namespace klomb
