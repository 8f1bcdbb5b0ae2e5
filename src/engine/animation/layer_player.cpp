/*
 * Plays one layer of a state machine. The last entry of _playing is the current state and the
 * earlier ones are those it fades over; only the current one raises events and takes transitions.
 * Start must come first, as the other methods expect an entry. Each frame Advance moves time on
 * through any transitions, and MarkShown, called once the pose is shown, lets new entries move and
 * drops hidden ones. Every change of state goes through Enter, which also tells the behaviours.
 */
#include "engine/animation/layer_player.h"

#include "engine/animation/animator.h"

namespace klomb {
namespace {

/// States that lead to each other in no time must not hold up the frame.
constexpr int kMaxTransitionsAtOnce = 32;

double ExitTime(const Transition& transition, const Playback& from) {
    return static_cast<double>(transition.exit) * from.state->clip.length;
}

}  // namespace

LayerPlayer::LayerPlayer(const StateMachine::Layer& layer, StateMachine::Unkeyed unkeyed,
                         Animator& animator)
    : weight(layer.weight), _root(layer.root.get()), _unkeyed(unkeyed), _animator(&animator) {}

void LayerPlayer::Start() {
    _playing.clear();
    _hasShown = false;
    // The list is empty here, which Enter can bear only because the root has no parent to
    // announce.
    Enter(*_root, 0);
}

template <class Accept>
const Transition* LayerPlayer::FindTransition(Accept accept) const {
    // Searches from the current state out through the machines around it, each in the order
    // written, and the first match wins. An inner transition thus goes before an outer one.
    for (const AnimationState* from = _playing.back().state; from; from = from->parent) {
        for (const Transition& transition : from->transitions) {
            if (accept(transition, *from) && transition.when.Holds(_animator->Parameters())) {
                return &transition;
            }
        }
    }
    return nullptr;
}

void LayerPlayer::Trigger(std::string_view trigger) {
    const Playback& current = _playing.back();
    const Transition* transition = FindTransition(
        [&](const Transition& each, const AnimationState&) { return each.trigger == trigger; });

    if (transition && current.time < ExitTime(*transition, current)) {
        // Too early, so it is kept for ExitBy: with an exit of 0.75 in a clip of 2 s, it is taken
        // at 1.5 s. Its condition must hold then as well.
        _awaited = transition;
    } else if (transition) {
        Take(*transition);
    } else if (const AnimationState* named = _root->Find(trigger)) {
        // No fade is given, so Enter uses that of the state.
        if (!current.state->clip.loop || !current.state->IsWithin(*named)) Enter(*named, {});
    }
}

void LayerPlayer::Play(std::string_view state, float normalizedTime) {
    const AnimationState* named = _root->Find(state);
    if (!named) return;
    Enter(*named, {});
    Seek(normalizedTime);
}

void LayerPlayer::Seek(float normalizedTime) {
    Playback& current = _playing.back();
    const Clip& clip = current.state->clip;
    current.time = clip.length * (clip.loop ? glm::fract(normalizedTime) : Clamp01(normalizedTime));
    // Not shown yet, so the next Advance leaves it at this very moment for one frame.
    current.shown = current.settled = false;
    // Events before the new time are skipped, while one exactly at that time is still to come.
    current.nextEvent = 0;
    while (clip.EventTime(current.nextEvent) < current.time) ++current.nextEvent;
}

void LayerPlayer::Advance(float seconds, std::vector<size_t>& dueCalls) {
    for (Playback& playback : _playing) {
        if (!playback.shown) continue;
        // Age grows even when running backwards, so that fades still come to an end.
        playback.age += std::abs(seconds);
        // The current entry is left to the loop below, which has to stop it at exits and events.
        if (&playback != &_playing.back()) playback.time += seconds * playback.state->speed;
    }

    // A state that was asked for shows its first moment before it moves on.
    double left = _playing.back().shown ? seconds : 0;
    for (int taken = 0; taken < kMaxTransitionsAtOnce; ++taken) {
        // Fetched anew in each round, since Take adds to the list and may move its entries.
        Playback& current = _playing.back();
        double until = current.time + left * current.state->speed;
        const Transition* exit = ExitBy(until);
        if (exit) until = std::max(current.time, ExitTime(*exit, current));

        // Turns clip time back into frame time for the next state. At speed 2, with 0.1 s left and
        // the exit 0.1 ahead, 0.05 s is used and 0.05 s goes on.
        left -= (until - current.time) / current.state->speed;
        current.time = until;
        PassEvents(exit != nullptr, dueCalls);
        if (!exit) return;
        Take(*exit);
    }
}

const Transition* LayerPlayer::ExitBy(double time) const {
    const Playback& current = _playing.back();
    return FindTransition([&](const Transition& each, const AnimationState& from) {
        if (each.exit > 0 && time < ExitTime(each, current)) return false;
        // A transition with a trigger is never taken by time alone, only if Trigger has left it
        // waiting.
        if (!each.trigger.empty()) return &each == _awaited;
        // A machine's transition would otherwise restart its target for as long as it holds.
        return !from.IsMachine() || !current.state->IsWithin(*each.target);
    });
}

void LayerPlayer::PassEvents(bool leaving, std::vector<size_t>& dueCalls) {
    Playback& current = _playing.back();
    const Clip& clip = current.state->clip;
    for (; clip.EventTime(current.nextEvent) <= current.time; ++current.nextEvent) {
        const Clip::Event& event = clip.events[current.nextEvent % clip.events.size()];
        const bool opensNextLoop = event.time == 0 && current.time > 0 &&
                                   clip.EventTime(current.nextEvent) == current.time;
        // At exactly 2 s in a loop of 2 s, an event at 0 belongs to a round that will not be
        // played. Without leaving, it is raised as usual.
        if (leaving && opensNextLoop) return;
        dueCalls.push_back(event.call);
    }
}

void LayerPlayer::Take(const Transition& transition) {
    Enter(*transition.target, transition.fade);
}

void LayerPlayer::Enter(const AnimationState& target, std::optional<float> fade) {
    // Before the new entry is added, because the machines are compared with the state being left.
    AnnounceMachines(target.parent);
    const AnimationState* state = &target;
    // Goes down to a state with a clip of its own, taking the first entry whose condition holds at
    // each step; one of them must hold.
    while (state->IsMachine()) {
        Tell(*state, &StateBehaviour::OnMachineEnter);
        state = std::ranges::find_if(state->entries, [&](const Transition& entry) {
                    return entry.when.Holds(_animator->Parameters());
                })->target;
    }

    // Code may have moved things since a finished clip let go of them.
    if (_unkeyed == StateMachine::Unkeyed::Hold) {
        std::erase_if(_playing, std::mem_fn(&Playback::settled));
    }
    // Before anything was shown there is nothing to fade from, so the first state appears in full.
    // Otherwise the transition's fade goes before that of the state reached.
    _playing.push_back({.state = state, .fade = _hasShown ? fade.value_or(state->fade) : 0});
    // A waiting trigger belonged to the state just left.
    _awaited = nullptr;

    // Told after the entry is added, from the state outwards to the root, including machines that
    // were already playing.
    for (; state; state = state->parent) Tell(*state, &StateBehaviour::OnStateEnter);
}

void LayerPlayer::AnnounceMachines(const AnimationState* machine) {
    // Stops at the first machine that is already playing. The call to itself comes before the
    // notice, so outer machines hear first.
    if (!machine || _playing.back().state->IsWithin(*machine)) return;
    AnnounceMachines(machine->parent);
    Tell(*machine, &StateBehaviour::OnMachineEnter);
}

void LayerPlayer::Tell(const AnimationState& state, void (StateBehaviour::*notice)(Animator&)) {
    for (const auto& behaviour : state.behaviours) {
        _animator->Guard([&] { std::invoke(notice, behaviour, *_animator); });
    }
}

void LayerPlayer::MarkShown() {
    _hasShown = true;
    // Looks from the newest back for an entry at full weight, as it hides all before it. If the
    // second of three is full, the first goes and the third fades on over the second.
    for (size_t i = _playing.size() - 1; i > 0; --i) {
        if (_playing[i].Weight() < 1) continue;
        _playing.erase(_playing.begin(), _playing.begin() + i);
        break;
    }
    for (Playback& playback : _playing) {
        const Clip& clip = playback.state->clip;
        playback.shown = true;
        // Set only once the end has been shown at full weight, for Animate may then stop showing
        // the layer.
        playback.settled = !clip.loop && playback.time >= clip.length && playback.Weight() == 1;
    }
}

}  // namespace klomb
