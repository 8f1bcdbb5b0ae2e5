/*
 * Reads conditions into terms of a parameter, a comparison and a limit, and tests them against an
 * animator's parameters without parsing again. All terms must hold, so a condition with none holds
 * at once.
 */
#include "engine/animation/transition.h"

namespace klomb {
namespace {

template <class Comparison>
bool Compare(float value, float limit) {
    return Comparison()(value, limit);
}

// The signs of two characters come first: otherwise "<=" would be taken for "<", leaving "=2" to
// be read as the number.
constexpr std::pair<std::string_view, bool (*)(float, float)> kComparisons[] = {
    {"==", Compare<std::equal_to<>>},   {"!=", Compare<std::not_equal_to<>>},
    {"<=", Compare<std::less_equal<>>}, {">=", Compare<std::greater_equal<>>},
    {"<", Compare<std::less<>>},        {">", Compare<std::greater<>>}};

}  // namespace

Condition::Condition(const Json& json) {
    for (const std::string& term : Split(ReplaceAll(json.AsString(), "&&", "&"), '&')) {
        _terms.push_back(ReadTerm(Trim(term), json));
    }
}

Condition::Term Condition::ReadTerm(std::string_view text, const Json& where) {
    for (const auto& [sign, compare] : kComparisons) {
        const size_t at = text.find(sign);
        if (at == text.npos) continue;
        const std::optional<float> limit = ParseFloat(text.substr(at + sign.size()));
        if (!limit) where.Fail("a parameter is compared with a number");
        return {std::string(Trim(text.substr(0, at))), compare, *limit};
    }
    // A lone "=" matches no sign above, so "index = 2" is refused here and not taken for a
    // parameter of that name.
    if (text.empty() || text.find_first_of("=|") != text.npos) where.Fail("this is no condition");
    // The limit stays 0, so "!isOn" holds while the parameter is 0 and "isOn" while it is anything
    // else.
    if (text.starts_with('!')) return {std::string(text.substr(1)), Compare<std::equal_to<>>};
    return {std::string(text), Compare<std::not_equal_to<>>};
}

bool Condition::Holds(const AnimatorParameters& parameters) const {
    return std::ranges::all_of(_terms, [&](const Term& term) {
        const auto found = parameters.find(term.parameter);
        // "index == 0" therefore holds before `index` is ever set.
        return term.compare(found == parameters.end() ? 0 : found->second, term.limit);
    });
}

void Read(const Json& json, Condition& condition, const Reader&) {
    condition = Condition(json);
}

void Transition::Describe(Schema<Transition>& schema) {
    schema.Required("to", &Transition::to);
    schema.Field("on", &Transition::trigger);
    schema.Field("when", &Transition::when);
    schema.Field("exit", &Transition::exit);
    schema.Field("fade", &Transition::fade);
}

}  // namespace klomb
