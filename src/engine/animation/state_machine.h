#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/animation/transition.h"

namespace klomb {

/// A node of a state machine: it either plays a clip or is a machine of further states.
struct AnimationState {
    std::string name;
    const AnimationState* parent = nullptr;
    float fade = 0;  ///< seconds that the way in takes
    std::vector<Transition> transitions;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;

    Clip clip;
    float speed = 1;

    std::vector<std::unique_ptr<AnimationState>> states;
    std::vector<Transition> entries;  ///< the first that holds is where the machine begins

    bool IsMachine() const { return !states.empty(); }
    /// Whether it is `other` or lies inside it.
    bool IsWithin(const AnimationState& other) const;
    /// The state or machine of that name, however deep.
    const AnimationState* Find(std::string_view wanted) const;
    /// Whether a state inside has that name, or a transition listens for it.
    bool KnowsTrigger(std::string_view trigger) const;
};

/// What an `Animator` runs, as content describes it; see docs/content/animation.md.
struct StateMachine {
    /// What becomes of a field that the current state does not key.
    enum class Unkeyed { Hold, Rest };

    struct Layer {
        std::unique_ptr<AnimationState> root;
        float weight = 1;
    };

    Unkeyed unkeyed = Unkeyed::Hold;
    std::vector<Layer> layers;  ///< the base first
    ClipTargets targets;

    void Open(const Json& source, Content& content);
};

}  // namespace klomb
