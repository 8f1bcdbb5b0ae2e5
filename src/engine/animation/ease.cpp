/*
 * Maps the share of time between two keys to the share of the way covered. Each shape is written
 * once, as an ease in, in EaseIn; the call operator mirrors it for the other ends. Parse accepts
 * only the names that make sense together, so "inSmooth" is an error.
 */
#include "engine/animation/ease.h"

#include "base/math.h"
#include "base/names.h"

namespace klomb {
namespace {

/// A ball dropped onto 1 that bounces three times, each a quarter as high as the last.
float Dropped(float t) {
    const float x = t * 2.75f;  // in units of the first fall
    if (x < 1) return x * x;
    const float half = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    // The bounces span 1 to 2, 2 to 2.5 and 2.5 to 2.75, with peaks at 1.5, 2.25 and 2.625. The
    // first comes back to 1 - 0.25 = 0.75.
    const float fromPeak = x - (3 - 3 * half);
    return 1 - half * half + fromPeak * fromPeak;
}

float EaseIn(Ease::Shape shape, float t) {
    switch (shape) {
        case Ease::Shape::Linear: return t;
        case Ease::Shape::Step: return t < 1 ? 0.0f : 1.0f;
        case Ease::Shape::Smooth: return t * t * (3 - 2 * t);
        case Ease::Shape::Sine: return 1 - std::cos(t * kPi / 2);
        case Ease::Shape::Quad: return t * t;
        case Ease::Shape::Cubic: return t * t * t;
        // Subtracting 1 and dividing by 2^10 - 1 makes it run exactly from 0 to 1.
        case Ease::Shape::Expo: return (std::exp2(10 * t) - 1) / 1023;
        case Ease::Shape::Back: return t * t * (2.7f * t - 1.7f);  // dips by a tenth
        case Ease::Shape::Elastic: return EaseIn(Ease::Shape::Expo, t) * std::cos((1 - t) * 21);
        case Ease::Shape::Bounce: return 1 - Dropped(1 - t);
    }
    return t;
}

}  // namespace

Ease Ease::Parse(const Json& json) {
    std::string_view name = json.AsString();
    if (name == "linear") return Ease{Shape::Linear};
    if (name == "step") return Ease{Shape::Step};
    if (name == "smooth") return Ease{Shape::Smooth};

    // "inOut" must be tried before "in", which would leave "OutBack" of "inOutBack".
    static constexpr std::pair<std::string_view, End> kEnds[] = {
        {"inOut", End::InOut}, {"in", End::In}, {"out", End::Out}};
    for (const auto& [prefix, end] : kEnds) {
        if (!name.starts_with(prefix)) continue;
        name.remove_prefix(prefix.size());
        const std::optional<Shape> shape = name.empty() ? Shape::Quad : ParseEnum<Shape>(name);
        // An empty optional compares below every shape, so this turns away unknown names as well
        // as the three shapes that take no prefix.
        if (shape >= Shape::Sine) return Ease{*shape, end};
        break;
    }
    json.Fail("there is no ease \"" + json.AsString() + "\"");
}

float Ease::operator()(float fraction) const {
    if (end == End::In) return EaseIn(shape, fraction);
    if (end == End::Out) return 1 - EaseIn(shape, 1 - fraction);
    // Two half-size copies, the second turned about the middle: Quad gives 0.125 at 0.25 and 0.875
    // at 0.75.
    return fraction < 0.5f ? EaseIn(shape, 2 * fraction) / 2
                           : 1 - EaseIn(shape, 2 - 2 * fraction) / 2;
}

}  // namespace klomb
