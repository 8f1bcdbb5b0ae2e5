#pragma once

#include <map>

#include "engine/content/schema.h"

namespace klomb {

struct AnimationState;

/// An animator's bools, ints and floats by name. One that was never set is 0.
using AnimatorParameters = std::map<std::string, float, std::less<>>;

/// A test of parameters: "isOn", "!isOn", "index == 2", "speed > 0.5 && !isSad".
class Condition {
public:
    /// Always holds.
    Condition() = default;
    explicit Condition(const Json& json);

    bool Holds(const AnimatorParameters& parameters) const;

private:
    struct Term {
        std::string parameter;
        bool (*compare)(float value, float limit);
        float limit = 0;
    };

    static Term ReadTerm(std::string_view text, const Json& where);

    std::vector<Term> _terms;
};

void Read(const Json& json, Condition& condition, const Reader&);

/// A way out of a state, or out of every state of a machine.
struct Transition {
    Json to;
    std::string trigger;  ///< empty if it needs none
    Condition when;
    float exit = 0;             ///< not before the clip has played this many times its length
    std::optional<float> fade;  ///< seconds; without it, the target's own
    const AnimationState* target = nullptr;

    static void Describe(Schema<Transition>& schema);
};

}  // namespace klomb
