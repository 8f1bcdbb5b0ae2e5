/*
 * Turns the written form of a track into keys, a wave, a phase and a factor, and samples them at a
 * time within the clip. Read gathers the parts, following "copy" to other tracks, and ReadKeys
 * checks the keys and has FindSlopes prepare the smooth stretches. Sample shifts the time by the
 * phase, adds the wave to what SampleKeys finds and multiplies the sum. The keys are never empty
 * and their times rise strictly, which both the search and the divisions by time spans need.
 */
#include "engine/animation/curve.h"

#include <fmt/format.h>

namespace klomb {
namespace {

constexpr int kMaxCopyDepth = 8;

/// One number for all axes, or a list of up to four.
Vec4 ReadNumbers(const Json& json) {
    if (!json.IsArray()) return Vec4(json.AsFloat());
    if (json.AsArray().size() > 4) json.Fail("expected at most 4 numbers");
    Vec4 numbers(0);
    for (size_t i = 0; i < json.AsArray().size(); ++i) numbers[i] = json.AsArray()[i].AsFloat();
    return numbers;
}

/// Flat at a peak or a rest, and never so steep that the curve would overshoot a neighbour.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int axis = 0; axis < 4; ++axis) {
        const float product = before[axis] * after[axis];
        // The harmonic mean, which leans to the flatter side: rates of 1 and 3 give 2 * 3 / 4 =
        // 1.5. Rates of opposite sign, or a rate of 0, leave the slope at 0.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

void Curve::Read(const Json& json, const Setting& setting, int copyDepth) {
    if (!json.IsObject()) return ReadKeys(json, setting);

    // The original is read first and with this track's own setting. The fields beside "copy" then
    // replace its keys, wave and cycles, add to its phase and multiply its factor.
    if (const Json* name = json.Find("copy")) {
        const Json* original = setting.siblings.Find(name->AsString());
        // The limit on depth also ends tracks that copy each other in a circle.
        if (!original || copyDepth == kMaxCopyDepth) {
            name->Fail(fmt::format("there is no track \"{}\" to copy", name->AsString()));
        }
        Read(*original, setting, copyDepth + 1);
    }
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "keys") {
            ReadKeys(value, setting);
        } else if (key == "wave") {
            _wave = ReadNumbers(value);
        } else if (key == "cycles") {
            _cycles = value.AsFloat();
        } else if (key == "phase") {
            _phase = glm::fract(_phase + value.AsFloat());
        } else if (key == "times") {
            _times *= ReadNumbers(value);
        } else if (key != "copy") {
            value.Fail(fmt::format("a track has no field \"{}\"", key));
        }
    }
}

void Curve::ReadKeys(const Json& json, const Setting& setting) {
    // Only a list whose first entry is a list holds keys: [1, 2, 3] is one constant value, [[0,
    // 1], [2, 5]] two keys.
    if (!json.IsArray() || json.AsArray().empty() || !json.AsArray().front().IsArray()) {
        _keys = {Key{0, setting.readValue(json)}};
        return;
    }
    _keys.clear();
    for (const Json& written : json.AsArray()) {
        const Json::Array& parts = written.AsArray();
        if (parts.size() < 2 || parts.size() > 3) written.Fail("a key is [time, value, ease]");
        Key key{parts[0].AsFloat(), setting.readValue(parts[1]), setting.ease};
        if (parts.size() == 3) key.ease = Ease::Parse(parts[2]);
        // Overrides even an ease that the key names, since values such as indices have nothing
        // between them.
        if (setting.stepped) key.ease = {Ease::Shape::Step};
        if (key.time < 0 || (!_keys.empty() && key.time <= LastKeyTime())) {
            written.Fail("the keys' times must rise from 0");
        }
        _keys.push_back(key);
    }
    FindSlopes();
}

void Curve::FindSlopes() {
    const auto rate = [this](size_t from) {
        const Key& to = _keys[from + 1];
        return (to.value - _keys[from].value) / (to.time - _keys[from].time);
    };
    for (size_t i = 1; i + 1 < _keys.size(); ++i) {
        _keys[i].slope = SlopeBetween(rate(i - 1), rate(i));
    }
    // A curve that ends where it began is a cycle, and flows through its seam.
    if (_keys.size() > 2 && _keys.front().value == _keys.back().value) {
        _keys.front().slope = _keys.back().slope = SlopeBetween(rate(_keys.size() - 2), rate(0));
    }
}

Vec4 Curve::Sample(float time, float length) const {
    time += _phase * length;
    // One turn is enough, as the phase is below 1: at a phase of 0.25, 1.8 s of 2 s becomes 2.3
    // and then 0.3. A time equal to the length stays, so that a finished clip rests on its last
    // key.
    if (time > length) time -= length;
    Vec4 value = SampleKeys(time);
    if (HasWave()) value += _wave * std::sin(2 * kPi * _cycles * time / length);
    return value * _times;
}

Vec4 Curve::SampleKeys(float time) const {
    // Finds the first key later than the time, so at a key's own time its value already holds.
    // Before the first key and after the last, the nearest value is held.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (to == _keys.begin()) return to->value;
    const Key& from = to[-1];
    if (to == _keys.end()) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 eased = from.value + (to->value - from.value) * to->ease(t);
    if (to->ease.shape != Ease::Shape::Smooth) return eased;
    // Smooth alone is flat at both keys. This term gives it the slopes found before, making a
    // cubic Hermite curve, and vanishes at t = 0 and t = 1.
    return eased + (from.slope * (1 - t) - to->slope * t) * (t * (1 - t) * span);
}

}  // namespace klomb
