/*
 * Builds a tree of states for each layer from a machine written as JSON. The machine's own text
 * makes the base layer, and each entry under "layers" makes one more above it. A tree is filled
 * completely before its transitions are linked, because a transition may name a state that is
 * written further on. Linked transitions point straight at nodes, which stay in place because each
 * is held by its own `unique_ptr`.
 */
#include "engine/animation/state_machine.h"

#include <fmt/format.h>

#include "engine/content/merge.h"
#include "engine/content/registry.h"

namespace klomb {
namespace {

/// A state or a machine as it is written.
struct StateText {
    // These stay as JSON, null when left out, because reading them takes more than the text
    // itself: the ease handed down, the shared targets, or the finished tree.
    Json tracks, events, ease, copy, next, behaviours, states, start;
    float length = 0;
    bool loop = false;
    bool backwards = false;
    float speed = 1;
    // Left empty, it takes the fade of the enclosing machine, which a written 0 does not.
    std::optional<float> fade;
    std::vector<Transition> transitions, entry;

    static void Describe(Schema<StateText>& schema) {
        schema.Field("tracks", &StateText::tracks);
        schema.Field("events", &StateText::events);
        schema.Field("ease", &StateText::ease);
        schema.Field("copy", &StateText::copy);
        schema.Field("next", &StateText::next);
        schema.Field("behaviours", &StateText::behaviours);
        schema.Field("states", &StateText::states);
        schema.Field("start", &StateText::start);
        schema.Field("length", &StateText::length);
        schema.Field("loop", &StateText::loop);
        schema.Field("backwards", &StateText::backwards);
        schema.Field("speed", &StateText::speed);
        schema.Field("fade", &StateText::fade);
        schema.Field("transitions", &StateText::transitions);
        schema.Field("entry", &StateText::entry);
    }
};

struct LayerText : StateText {
    float weight = 1;

    static void Describe(Schema<LayerText>& schema) {
        schema.Inherit<StateText>();
        schema.Field("weight", &LayerText::weight);
    }
};

struct MachineText : StateText {
    StateMachine::Unkeyed unkeyed = StateMachine::Unkeyed::Hold;
    std::vector<Json> layers;

    static void Describe(Schema<MachineText>& schema) {
        schema.Inherit<StateText>();
        schema.Field("unkeyed", &MachineText::unkeyed);
        schema.Field("layers", &MachineText::layers);
    }
};

Transition TransitionTo(const Json& name, float exit) {
    Transition transition;
    // The name is kept as JSON so that a failed lookup can be reported against the place where it
    // was written.
    transition.to = name;
    transition.exit = exit;
    return transition;
}

/// The state laid over the motion (not the events and ways out) of the sibling that it copies.
Json WithCopiedMotion(const Json& state, const Json& siblings) {
    const Json* name = state.Find("copy");
    if (!name) return state;
    const Json* original = siblings.Find(name->AsString());
    // An original that is itself a copy is refused, so copying goes one step deep and cannot run
    // in a circle.
    if (!original || original->Find("copy")) {
        name->Fail(fmt::format("there is no original \"{}\" to copy", name->AsString()));
    }
    Json::Members motion;
    // Speed and `backwards` are not taken over; a copy that wants them must give its own.
    for (const char* key : {"tracks", "length", "loop", "ease"}) {
        if (const Json* value = original->Find(key)) motion.push_back({key, *value});
    }
    return Merge(original->With(std::move(motion)), state);
}

/// Builds the states of one layer.
class LayerBuilder {
public:
    LayerBuilder(ClipTargets& targets, Content& content) : _targets(targets), _content(content) {}

    // Moves the tree out, so a builder serves for one layer.
    std::unique_ptr<AnimationState> Build(const StateText& text, const Json& where) {
        Fill(*_root, text, where, {});
        Link(*_root);
        return std::move(_root);
    }

private:
    void Fill(AnimationState& state, const StateText& text, const Json& where, Ease ease) {
        // The ease is passed by value, so one written on a machine reaches everything inside it
        // until a state gives its own, and siblings are not affected.
        if (!text.ease.IsNull()) ease = Ease::Parse(text.ease);
        // The parent's fade is already set here, since a machine is filled before its states. If a
        // machine has 0.2 and a state inside gives none, the state gets 0.2 too.
        state.fade = text.fade.value_or(state.parent ? state.parent->fade : 0);
        state.transitions = text.transitions;
        // It goes in last, so the written transitions come before it, and its exit of 1 lets the
        // clip play through once.
        if (!text.next.IsNull()) state.transitions.push_back(TransitionTo(text.next, 1));
        if (!text.behaviours.IsNull()) AddBehaviours(state, text.behaviours);

        if (text.states.IsNull()) return FillClip(state, text, where, ease);
        if (!text.tracks.IsNull() || !text.events.IsNull()) {
            where.Fail("a machine has states, and only those have tracks and events");
        }
        FillStates(state, text, ease);
    }

    void FillClip(AnimationState& state, const StateText& text, const Json& where, Ease ease) {
        if (text.speed <= 0) where.Fail("a state's speed must be above 0");
        state.speed = text.speed;
        state.clip.length = text.length;
        state.clip.loop = text.loop;
        state.clip.backwards = text.backwards;
        if (!text.tracks.IsNull()) state.clip.ReadTracks(text.tracks, ease, _targets, _content);
        if (!text.events.IsNull()) state.clip.ReadEvents(text.events, _targets);
        state.clip.SettleLength(where);
    }

    void FillStates(AnimationState& machine, const StateText& text, Ease ease) {
        for (const auto& [name, written] : text.states.AsObject()) {
            // Names must be unique in the whole layer and not just in this machine, because
            // transitions look them up from the root.
            if (_root->Find(name)) written.Fail(fmt::format("two states are called \"{}\"", name));
            StateText stateText;
            Read(WithCopiedMotion(written, text.states), stateText, Reader{_content});
            // The state is named and joined to the tree before it is filled, so that states nested
            // in it are checked against its name and can inherit its fade.
            AnimationState& state = *machine.states.emplace_back(new AnimationState);
            state.name = name;
            state.parent = &machine;
            Fill(state, stateText, written, ease);
        }
        // An empty list would leave a node that counts as a clip, with nowhere to begin.
        if (!machine.IsMachine()) text.states.Fail("a machine needs a state");

        const Json first = text.states.With(machine.states.front()->name);
        machine.entries = text.entry;
        // This entry has no condition and comes last, so a machine has somewhere to begin when
        // none of the written entries holds. Without "start" it leads to the first state.
        machine.entries.push_back(TransitionTo(text.start.IsNull() ? first : text.start, 0));
    }

    void AddBehaviours(AnimationState& state, const Json& behaviours) {
        for (const auto& [name, fields] : behaviours.AsObject()) {
            const auto& entry = _content.Types().Find<StateBehaviour>(name, fields);
            StateBehaviour* behaviour = state.behaviours.emplace_back(entry.make()).get();
            entry.type().ReadFields(behaviour, fields, Reader{_content});
        }
    }

    void Link(AnimationState& state) {
        // A transition may lead anywhere in the layer, but an entry only to something inside its
        // own machine. The root is not found by either, as `Find` looks only below the node it is
        // called on.
        for (Transition& transition : state.transitions) Aim(transition, *_root);
        for (Transition& entry : state.entries) Aim(entry, state);
        for (const auto& inner : state.states) Link(*inner);
    }

    static void Aim(Transition& transition, const AnimationState& within) {
        const std::string& name = transition.to.AsString();
        transition.target = within.Find(name);
        if (!transition.target) transition.to.Fail(fmt::format("there is no state \"{}\"", name));
    }

    ClipTargets& _targets;
    Content& _content;
    std::unique_ptr<AnimationState> _root = std::make_unique<AnimationState>();
};

}  // namespace

// Climbs the parents, so a state is within itself and within each machine around it, but a machine
// is not within its states.
bool AnimationState::IsWithin(const AnimationState& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

const AnimationState* AnimationState::Find(std::string_view wanted) const {
    for (const auto& state : states) {
        if (state->name == wanted) return state.get();
        if (const AnimationState* inner = state->Find(wanted)) return inner;
    }
    return nullptr;
}

// The node's own name counts as well as those inside it. Entries are not searched.
bool AnimationState::KnowsTrigger(std::string_view trigger) const {
    return name == trigger || std::ranges::count(transitions, trigger, &Transition::trigger) > 0 ||
           std::ranges::any_of(states,
                               [&](const auto& state) { return state->KnowsTrigger(trigger); });
}

void StateMachine::Open(const Json& source, Content& content) {
    const Json json = content.Definition(source);
    MachineText text;
    Read(json, text, Reader{content});
    unkeyed = text.unkeyed;
    // The targets are shared by all layers, so their tracks index one common list of fields.
    layers.push_back({LayerBuilder(targets, content).Build(text, json)});

    for (const Json& written : text.layers) {
        LayerText layer;
        Read(written, layer, Reader{content});
        // A new builder for each layer means that names may be repeated from one layer to another.
        layers.push_back({LayerBuilder(targets, content).Build(layer, written), layer.weight});
    }
}

}  // namespace klomb
