#pragma once

#include "engine/animation/state_machine.h"

namespace klomb {

/// A state being played.
struct Playback {
    const AnimationState* state = nullptr;
    double time = 0;  ///< seconds of the clip, counted on through loops
    size_t nextEvent = 0;
    float fade = 0;  ///< seconds
    float age = 0;   ///< seconds since it was entered
    bool shown = false;
    bool settled = false;  ///< its last pose has been shown

    /// How far it has faded in over those before it, 0..1.
    float Weight() const { return age >= fade ? 1 : glm::smoothstep(0.0f, fade, age); }
};

/// Walks one layer of one animator through its states.
class LayerPlayer {
public:
    float weight;

    LayerPlayer(const StateMachine::Layer& layer, StateMachine::Unkeyed unkeyed,
                Animator& animator);

    const AnimationState& Root() const { return *_root; }
    /// The current state last, after those that it is fading in over. Empty until it starts.
    const std::vector<Playback>& Playing() const { return _playing; }
    bool IsSettled() const { return _playing.size() == 1 && _playing.back().settled; }

    /// Begins afresh in the starting state.
    void Start();
    void Trigger(std::string_view trigger);
    void Play(std::string_view state, float normalizedTime);
    /// Moves the current state to that share of its clip.
    void Seek(float normalizedTime);

    /// Moves on, taking transitions, and appends the calls of the events that it passes.
    void Advance(float seconds, std::vector<size_t>& dueCalls);
    /// Notes that the pose has been written, and forgets the states that have faded out.
    void MarkShown();

private:
    /// The first transition that `accept` likes and whose condition holds, innermost first.
    template <class Accept>
    const Transition* FindTransition(Accept accept) const;
    const Transition* ExitBy(double time) const;
    void Take(const Transition& transition);
    void Enter(const AnimationState& target, std::optional<float> fade);
    void AnnounceMachines(const AnimationState* machine);
    void Tell(const AnimationState& state, void (StateBehaviour::*notice)(Animator&));
    void PassEvents(bool leaving, std::vector<size_t>& dueCalls);

    const AnimationState* _root;
    StateMachine::Unkeyed _unkeyed;
    Animator* _animator;
    std::vector<Playback> _playing;
    const Transition* _awaited = nullptr;  ///< triggered, but its exit time has not come
    bool _hasShown = false;                ///< until then there is nothing to fade from
};

}  // namespace klomb
