#include "game/level/pickups/gem_extender.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/character/runner/character_collision.h"
#include "game/core/scene_objects.h"
#include "game/frontend/round/score.h"

namespace klomb {
namespace {

/// Where a chasing gem heads for, from the runner's root.
constexpr Vec3 kAboveTheRunner{0, 2, 0.5f};
/// Within this distance of the runner a chasing gem can be caught.
constexpr float kCatchDistance = 2;

}  // namespace

void GemExtender::Describe(Schema<GemExtender>& schema) {
    schema.Field("mCollider", &GemExtender::mCollider);
    schema.Field("fWaitTime", &GemExtender::fWaitTime);
    schema.Field("sWaitTime", &GemExtender::sWaitTime);
    schema.Field("speed", &GemExtender::speed);
    schema.Method("Init", &GemExtender::Init);
    schema.Method("SelfDestruct", &GemExtender::SelfDestruct);
}

void GemExtender::Start() {
    startTime = static_cast<float>(Time().now);
    if (const Ref<Score> score = GetScene().Find<Score>(objects::kScoreController)) {
        targetTransform = score->GetCharacterTransform();
    }
    if (targetTransform) character = targetTransform->Get<CharacterCollision>();
    if (!mCollider) mCollider = Owner().Get<BoxCollider>();
}

Sequence GemExtender::EnableCollider() {
    co_await Seconds(fWaitTime);
    mCollider->SetEnabled(true);
    co_await Seconds(sWaitTime);
    doChase = true;
    mCollider->SetEnabled(false);
    // From here on the gem is flown, not thrown.
    if (const Ref<RigidBody> body = Owner().Get<RigidBody>()) body->isKinematic = true;
}

void GemExtender::Update() {
    if (!doChase) return;
    if (!targetTransform || !character || character->GetIsDead()) {
        doChase = false;
        return;
    }
    const Vec3 target = targetTransform->Position() + kAboveTheRunner;
    currentDistance = glm::distance(Owner().Position(), target);
    distCovered = (static_cast<float>(Time().now) - startTime) * speed;
    // A gem already there has arrived.
    fracJourney = currentDistance > 0 ? Clamp01(distCovered / currentDistance) : 1;
    Owner().SetPosition(Lerp(Owner().Position(), target, fracJourney));
    if (currentDistance <= kCatchDistance) mCollider->SetEnabled(true);
}

}  // namespace klomb
