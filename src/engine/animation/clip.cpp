/*
 * Reads the tracks and events of one state and works out where they stand after some time of play.
 * ReadTracks and ReadEvents enter what they name in the shared ClipTargets and keep indices into
 * it. SettleLength must follow both, as it looks for the last key and event, and TrackTime and
 * EventTime rely on the length it leaves.
 */
#include "engine/animation/clip.h"

#include <limits>

namespace klomb {
namespace {

/// Cuts a trailing ".x" or ".a" off a track's name and returns that axis.
std::optional<int> TakeAxis(std::string& name) {
    if (name.size() < 2 || name[name.size() - 2] != '.') return std::nullopt;
    const size_t letter = std::string_view("xyzwrgba").find(name.back());
    if (letter == std::string_view::npos) return std::nullopt;
    name.resize(name.size() - 2);
    // The two spellings share four axes: 'b' is found at 6, so a name ending in ".b" keys axis 2.
    return letter % 4;
}

// Tracks of "position.x" and "position.y" thus share one entry, and a literal field keeps a single
// list of values for all clips.
size_t FindOrAdd(std::vector<KeyedField>& fields, KeyedField wanted) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const KeyedField& known = fields[i];
        if (known.path == wanted.path && known.kind == wanted.kind && known.field == wanted.field) {
            return i;
        }
    }
    fields.push_back(std::move(wanted));
    return fields.size() - 1;
}

}  // namespace

void Clip::ReadTracks(const Json& json, Ease ease, ClipTargets& targets, Content& content) {
    for (const auto& [key, written] : json.AsObject()) {
        if (written.IsNull()) continue;
        const bool relative = key.starts_with('+');
        std::string name = key.substr(relative ? 1 : 0);
        const std::optional<int> axis = TakeAxis(name);
        const size_t index = FindOrAdd(targets.fields, KeyedField(written.With(name), content));
        KeyedField& field = targets.fields[index];
        if (field.IsStepped() && (axis || relative)) written.Fail("it can only be keyed whole");

        // With an axis, one number fills all four places and this mask picks its own: "position.y"
        // gives (0, 1, 0, 0).
        Vec4 axes(axis ? 0 : 1);
        if (axis) axes[*axis] = 1;
        const auto readValue = [&](const Json& value) {
            return axis ? Vec4(value.AsFloat()) : field.ReadValue(value, content);
        };
        tracks.push_back(
            {index, axes, relative, Curve(written, {readValue, ease, field.IsStepped(), json})});
    }
}

void Clip::ReadEvents(const Json& json, ClipTargets& targets) {
    for (const Json& written : json.AsArray()) {
        const Json::Array& parts = written.AsArray();
        if (parts.size() < 2 || parts[0].AsFloat() < 0) written.Fail("an event is [time, call]");
        for (size_t i = 1; i < parts.size(); ++i) {
            events.push_back({parts[0].AsFloat(), targets.calls.size()});
            targets.calls.emplace_back(parts[i]);
        }
    }
    // Stable, so that calls of the same moment run in the order written.
    std::ranges::stable_sort(events, {}, &Event::time);
}

void Clip::SettleLength(const Json& where) {
    float last = events.empty() ? 0 : events.back().time;
    bool waves = false;
    for (const Track& track : tracks) {
        last = std::max(last, track.curve.LastKeyTime());
        waves |= track.curve.HasWave();
    }
    if (length == 0) length = last;
    if (length < last) where.Fail("a key or an event lies beyond the clip's length");
    // A loop takes the time modulo the length and a wave divides by it, so neither can do with 0.
    if (length == 0 && (loop || waves)) length = 1;
}

float Clip::TrackTime(double played) const {
    // glm::mod rounds down, so a loop of 2 s that has run back to -0.25 stands at 1.75.
    const double time =
        loop ? glm::mod<double>(played, length) : glm::clamp<double>(played, 0, length);
    return static_cast<float>(backwards ? length - time : time);
}

double Clip::EventTime(size_t number) const {
    if (events.empty() || (!loop && number >= events.size())) {
        // Ends the loops that count events upwards, and keeps an empty list from the division
        // below.
        return std::numeric_limits<double>::infinity();
    }
    // With events at 0.5 and 1.5 in a loop of 2 s, number 5 is due at 2 * 2 + 1.5 = 5.5.
    const size_t loops = number / events.size();  // gone round before this one
    return static_cast<double>(loops) * length + events[number % events.size()].time;
}

}  // namespace klomb
