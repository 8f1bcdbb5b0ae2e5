#include "drive/trap_watch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/object.h"

namespace klomb {
namespace {

constexpr double kMemory = 8;          ///< seconds of boxes kept: two of the slowest cycles
constexpr float kShortest = 0.4f;      ///< seconds; no part repeats faster
constexpr float kConfirm = 1.2f;       ///< seconds over which two cycles must agree
constexpr float kCoarse = 1.0f / 60;   ///< seconds between the periods first tried
constexpr float kFine = 1.0f / 600;    ///< seconds between the periods tried near the best
constexpr float kCompareStep = 0.05f;  ///< seconds between the moments compared
constexpr float kAgree = 0.05f;        ///< units: a mean gap between boxes that counts as the same
constexpr float kRoughly = 5;          ///< how much looser the first, coarse search is
constexpr float kGone = 1;             ///< units: the gap between a box and no box
constexpr double kMirror = 0.3;        ///< seconds each side of a turn that must mirror
constexpr double kSearchEvery = 0.5;   ///< seconds
constexpr double kLikenessSpan = 0.5;  ///< seconds of a copy to see before taking it for another's
constexpr float kSlowest = 0.6f;       ///< of the known pace: the slowest and fastest a copy
constexpr float kFastest = 1.7f;       ///< is looked for at, in steps of 4 %

/// How far apart two boxes are, in units: the mean gap between their corners.
float Gap(const Bounds& a, const Bounds& b) {
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty() ? 0 : kGone;
    const Vec3 low = glm::abs(a.min - b.min);
    const Vec3 high = glm::abs(a.max - b.max);
    return (low.x + low.y + low.z + high.x + high.y + high.z) / 6;
}

}  // namespace

TrapWatch::TrapWatch(Object& watched, Rhythm& known)
    : part(watched), _trap(watched.Root()), _known(&known) {}

void TrapWatch::See(double now, const Bounds& box) {
    if (!_samples.empty()) _still = _still && Gap(box, _samples.back().box) < 1e-4f;
    const Bounds local =
        box.IsEmpty() || !_trap ? box : box.Transformed(glm::inverse(_trap->Matrix()));
    _samples.push_back({now, box, local});
    if (!box.IsEmpty()) _swept.Add(box.min), _swept.Add(box.max);
    while (now - _samples.front().time > kMemory) _samples.pop_front();
    if (now >= _nextSearch) {
        _nextSearch = now + kSearchEvery;
        FindPeriod();
        Remember();
        FindLikeness();
        FindTurn();
    }
}

void TrapWatch::Shift(float dz) {
    for (Sample& sample : _samples) {
        if (sample.box.IsEmpty()) continue;
        sample.box.min.z += dz;
        sample.box.max.z += dz;
    }
    if (!_swept.IsEmpty()) _swept.min.z += dz, _swept.max.z += dz;
}

void TrapWatch::At(double when, std::vector<Bounds>& boxes) const {
    if (_still) return boxes.push_back(_samples.back().box);
    if (_period == 0 && !_borrowed.empty()) return KnownAt(when, boxes);
    if (_period == 0) {
        // Mirrored about the turn, as far back as memory goes.
        const double mirrored = 2 * _turn - when;
        if (_turn >= 0 && mirrored >= _samples.front().time) {
            return boxes.push_back(Interpolated(mirrored));
        }
        boxes.push_back(_swept);
        // Something thrown goes on the way it goes.
        if (const std::optional<Vec3> velocity = SteadyVelocity()) {
            const Vec3 ahead = *velocity * static_cast<float>(when - _samples.back().time);
            const Bounds& last = _samples.back().box;
            boxes.push_back({last.min + ahead, last.max + ahead});
        }
        return;
    }
    // The same moment of the last cycle seen.
    const double newest = _samples.back().time;
    const double cycles = std::ceil((when - newest) / _period);
    boxes.push_back(Interpolated(when - cycles * _period));
}

void TrapWatch::FindPeriod() {
    // The part repeats after the shortest time at which the boxes it filled agree with those it
    // filled that much earlier; then that time is trimmed to where they agree best, since an error
    // in it grows with every cycle foretold.
    _period = 0;
    if (_still) return;
    const float span = static_cast<float>(_samples.back().time - _samples.front().time);
    for (float period = kShortest; period + kConfirm <= span; period += kCoarse) {
        if (Mismatch(period, kCompareStep, kRoughly * kAgree) > kRoughly * kAgree) continue;
        float best = period;
        float least = kGone;
        for (float near = period - kCoarse; near < period + 2 * kCoarse; near += kFine) {
            const float mismatch = Mismatch(near, kCompareStep / 2, kAgree);
            if (mismatch < least) least = mismatch, best = near;
        }
        if (least > kAgree) continue;
        _period = best;
        return;
    }
}

std::optional<Vec3> TrapWatch::SteadyVelocity() const {
    // Over the last two tenths of a second, the same speed in both halves.
    constexpr double kHalf = 0.1;
    const double newest = _samples.back().time;
    if (newest - _samples.front().time < 2 * kHalf) return std::nullopt;
    const Bounds now = Interpolated(newest);
    const Bounds mid = Interpolated(newest - kHalf);
    const Bounds old = Interpolated(newest - 2 * kHalf);
    if (now.IsEmpty() || mid.IsEmpty() || old.IsEmpty()) return std::nullopt;
    const Vec3 recent = (now.Center() - mid.Center()) / static_cast<float>(kHalf);
    const Vec3 before = (mid.Center() - old.Center()) / static_cast<float>(kHalf);
    if (glm::length(recent) < 1 || glm::length(recent - before) > 0.2f * glm::length(recent)) {
        return std::nullopt;
    }
    return recent;
}

Bounds TrapWatch::Swept() const {
    Bounds swept = _swept;
    if (_period > 0 || _borrowed.empty() || !_trap) return swept;
    for (const Bounds& box : _known->cycle) {
        if (box.IsEmpty()) continue;
        const Bounds world = box.Transformed(_trap->Matrix());
        swept.Add(world.min), swept.Add(world.max);
    }
    return swept;
}

void TrapWatch::Remember() {
    // The latest whole cycle seen, for the copies to come.
    if (_period == 0 || !_trap) return;
    _known->period = _period;
    _known->cycle.clear();
    const double newest = _samples.back().time;
    for (float t = 0; t < _period; t += Rhythm::kStep) {
        _known->cycle.push_back(LocalAt(newest - _period + t));
    }
}

void TrapWatch::FindLikeness() {
    // The paces and moments of the known cycle that what this copy has done so far matches as
    // well as the best one does: a few if it has been seen doing something, many if it has only
    // been seen resting.
    constexpr size_t kMostKept = 12;
    constexpr float kAsWell = 0.01f;  ///< units of mismatch
    _borrowed.clear();
    if (_still || _period > 0 || _known->period == 0 || !_trap) return;
    if (_samples.back().time - _samples.front().time < kLikenessSpan) return;
    struct Candidate {
        Borrowed likeness;
        float mismatch;
    };
    std::vector<Candidate> candidates;
    float least = kAgree;
    const int count = static_cast<int>(_known->cycle.size());
    for (float pace = kSlowest; pace <= kFastest; pace *= 1.04f) {
        const float period = _known->period / pace;
        for (int i = 0; i < count; ++i) {
            const float phase = static_cast<float>(i) / count;
            const float mismatch = LikenessMismatch(period, phase);
            if (mismatch >= kAgree) continue;
            candidates.push_back({{period, phase, _samples.back().time}, mismatch});
            least = std::min(least, mismatch);
        }
    }
    std::erase_if(candidates, [&](const Candidate& c) { return c.mismatch > least + kAsWell; });
    // Evenly among them, when there are many.
    const size_t kept = std::min(kMostKept, candidates.size());
    for (size_t i = 0; i < kept; ++i) {
        _borrowed.push_back(candidates[i * candidates.size() / kept].likeness);
    }
}

float TrapWatch::LikenessMismatch(float period, float phase) const {
    // `phase` is that of the newest sample; the older ones lie that much earlier in the cycle.
    const double newest = _samples.back().time;
    const int count = static_cast<int>(kLikenessSpan / kCompareStep) + 1;
    float total = 0;
    for (int i = 0; i < count && total <= kAgree * count; ++i) {
        const double when = newest - i * kCompareStep;
        const float cycles = phase - static_cast<float>(i * kCompareStep / period);
        const float into = cycles - std::floor(cycles);
        const size_t index =
            static_cast<size_t>(into * _known->cycle.size()) % _known->cycle.size();
        total += Gap(LocalAt(when), _known->cycle[index]);
    }
    return total / count;
}

void TrapWatch::KnownAt(double when, std::vector<Bounds>& boxes) const {
    for (const Borrowed& likeness : _borrowed) {
        const double cycles = likeness.phase + (when - likeness.at) / likeness.period;
        const double into = cycles - std::floor(cycles);
        const size_t index =
            static_cast<size_t>(into * _known->cycle.size()) % _known->cycle.size();
        const Bounds& box = _known->cycle[index];
        if (!box.IsEmpty()) boxes.push_back(box.Transformed(_trap->Matrix()));
    }
}

Bounds TrapWatch::LocalAt(double when) const {
    const auto later = std::lower_bound(_samples.begin(), _samples.end(), when,
                                        [](const Sample& s, double t) { return s.time < t; });
    if (later == _samples.begin()) return later->local;
    if (later == _samples.end()) return _samples.back().local;
    const Sample& before = *(later - 1);
    return when - before.time < later->time - when ? before.local : later->local;
}

void TrapWatch::FindTurn() {
    // Most parts go to and fro: until a whole cycle has been seen, the latest moment about which
    // the boxes mirror over a fair stretch, while the part moves, tells where it goes next.
    _turn = -1;
    if (_still || _period > 0) return;
    const double oldest = _samples.front().time;
    for (double turn = _samples.back().time - kMirror; turn - kMirror >= oldest;
         turn -= kCompareStep) {
        const double reach = std::min(_samples.back().time - turn, turn - oldest);
        if (Gap(Interpolated(turn), Interpolated(turn - reach)) < 2 * kAgree) continue;
        if (TurnMismatch(turn, kCompareStep) > kRoughly * kAgree) continue;
        double best = turn;
        float least = kGone;
        for (double near = turn - kCompareStep; near < turn + kCompareStep; near += kFine) {
            const float mismatch = TurnMismatch(near, kCompareStep / 2);
            if (mismatch < least) least = mismatch, best = near;
        }
        if (least > kAgree) continue;
        _turn = best;
        return;
    }
}

float TrapWatch::TurnMismatch(double turn, float step) const {
    const double reach = std::min(_samples.back().time - turn, turn - _samples.front().time);
    float total = 0;
    int count = 0;
    for (double apart = 0; apart <= reach; apart += step, ++count) {
        total += Gap(Interpolated(turn + apart), Interpolated(turn - apart));
    }
    return count == 0 ? kGone : total / count;
}

float TrapWatch::Mismatch(float period, float step, float enough) const {
    const double newest = _samples.back().time;
    const double oldest = _samples.front().time + period;
    const int count = static_cast<int>((newest - oldest) / step) + 1;
    if (count <= 0) return kGone;
    // Stops as soon as the gaps add up to more than `enough` on average: most periods tried fail.
    float total = 0;
    for (int i = 0; i < count && total <= enough * count; ++i) {
        const double when = newest - i * step;
        total += Gap(Interpolated(when), Interpolated(when - period));
    }
    return total / count;
}

Bounds TrapWatch::Interpolated(double when) const {
    const auto later = std::lower_bound(_samples.begin(), _samples.end(), when,
                                        [](const Sample& s, double t) { return s.time < t; });
    if (later == _samples.begin()) return later->box;
    if (later == _samples.end()) return _samples.back().box;
    const Sample& before = *(later - 1);
    if (before.box.IsEmpty() || later->box.IsEmpty()) {
        return when - before.time < later->time - when ? before.box : later->box;
    }
    const float share = static_cast<float>((when - before.time) / (later->time - before.time));
    return {glm::mix(before.box.min, later->box.min, share),
            glm::mix(before.box.max, later->box.max, share)};
}

}  // namespace klomb
