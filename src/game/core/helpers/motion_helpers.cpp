/*
 * Drives animators, poses, navigation agents and path positions from small components. The
 * animator helper acts once at each enabling, while the other three renew their result every
 * frame. The two that steer a neighbouring component look it up in `Start` and rely on it in
 * `Update`.
 */
#include "game/core/helpers/motion_helpers.h"

#include "engine/animation/animator.h"
#include "engine/animation/navigation_agent.h"
#include "engine/animation/path_animator.h"

namespace klomb {
namespace {

constexpr float kLatestRandomOffset = 20;
// The share of the remaining way covered each frame: from 0 towards 10 the position goes 1, 1.9,
// 2.71, slowing as it nears the goal.
constexpr float kWaypointBlendPerFrame = 0.1f;

}  // namespace

void SetAnimatorTrigger::Describe(Schema<SetAnimatorTrigger>& schema) {
    schema.Field("AnimatorSelection", &SetAnimatorTrigger::AnimatorSelection);
    schema.Field("TriggerName", &SetAnimatorTrigger::TriggerName);
    schema.Field("StateName", &SetAnimatorTrigger::StateName);
    schema.Field("timeOffset", &SetAnimatorTrigger::timeOffset);
    schema.Field("SpeedClip", &SetAnimatorTrigger::SpeedClip);
    schema.Field("randomTimeOffset", &SetAnimatorTrigger::randomTimeOffset);
}

void SetAnimatorTrigger::OnEnable() {
    if (!AnimatorSelection) AnimatorSelection = Owner().Get<Animator>();
    // Replaces the configured offset, with a new draw at each enabling.
    if (randomTimeOffset) timeOffset = Rng().Range(0, kLatestRandomOffset);
    if (!AnimatorSelection) return;

    AnimatorSelection->speed = SpeedClip;
    // A trigger takes precedence over a state name and makes no use of the time offset.
    if (!TriggerName.empty()) {
        AnimatorSelection->SetTrigger(TriggerName);
    } else if (!StateName.empty()) {
        AnimatorSelection->Play(StateName, timeOffset);
    } else {
        AnimatorSelection->Restart(timeOffset);
    }
}

void MatchTransInEdit::Describe(Schema<MatchTransInEdit>& schema) {
    schema.Field("targTrans", &MatchTransInEdit::targTrans);
}

void MatchTransInEdit::Update() {
    if (!targTrans) return;
    Owner().SetPosition(targTrans->Position());
    // This is the local scale, so parents of different scale still leave the two objects different
    // in size.
    Owner().SetLocalScale(targTrans->LocalScale());
    Owner().SetRotation(targTrans->Rotation());
}

void MatchTransInEdit::SetTargetTrans(const Ref<Object>& target) {
    targTrans = target;
    // Takes the pose at once instead of at the next frame. An empty target leaves the object where
    // it is.
    Update();
}

void SampleTargetAgent::Describe(Schema<SampleTargetAgent>& schema) {
    schema.Required("target", &SampleTargetAgent::target);
}

void SampleTargetAgent::Start() {
    _agent = Owner().Get<NavigationAgent>();
}

void SampleTargetAgent::Update() {
    // Renewed every frame, so that a moving target is followed.
    _agent->destination = target->Position();
}

void GotoWaypoint::Describe(Schema<GotoWaypoint>& schema) {
    schema.Field("requestedWaypoint", &GotoWaypoint::requestedWaypoint);
}

void GotoWaypoint::Start() {
    _path = Owner().Get<PathAnimator>();
    // Equals the initial `_lastRequest`, so no waypoint is looked up until another one is
    // requested; until then the goal is position 0.
    requestedWaypoint = 0;
}

void GotoWaypoint::Update() {
    if (requestedWaypoint != _lastRequest) {
        _goal = _path->WaypointPosition(requestedWaypoint);
        _lastRequest = requestedWaypoint;
    }
    _path->position = Lerp(_path->position, _goal, kWaypointBlendPerFrame);
    _path->UpdateTarget();
}

}  // namespace klomb
