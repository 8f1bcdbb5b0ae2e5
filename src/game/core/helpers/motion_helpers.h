#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Animator;
class NavigationAgent;
class PathAnimator;

/// Sets an animator going whenever it is enabled: by a trigger, else in a named state, else
/// somewhere into the state that it is in.
class SetAnimatorTrigger final : public Component {
public:
    Ref<Animator> AnimatorSelection;  ///< its own object's, if empty
    std::string TriggerName;
    std::string StateName;
    float timeOffset = 0;  ///< in lengths of the clip
    float SpeedClip = 1;
    bool randomTimeOffset = false;

    static void Describe(Schema<SetAnimatorTrigger>& schema);
    void OnEnable() override;
};

/// Keeps its object in the pose of another.
class MatchTransInEdit final : public Component {
public:
    Ref<Object> targTrans;

    static void Describe(Schema<MatchTransInEdit>& schema);
    void Update() override;

    void SetTargetTrans(const Ref<Object>& target);
};

/// Keeps the navigation agent beside it walking towards a target.
class SampleTargetAgent final : public Component {
public:
    Ref<Object> target;

    static void Describe(Schema<SampleTargetAgent>& schema);
    void Start() override;
    void Update() override;

private:
    Ref<NavigationAgent> _agent;
};

/// Eases the path animator beside it to the waypoint asked for.
class GotoWaypoint final : public Component {
public:
    int requestedWaypoint = 0;

    static void Describe(Schema<GotoWaypoint>& schema);
    void Start() override;
    void Update() override;

private:
    Ref<PathAnimator> _path;
    int _lastRequest = 0;
    float _goal = 0;  ///< that waypoint's position along the path
};

}  // namespace klomb
