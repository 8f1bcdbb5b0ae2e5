/*
 * Runs an emitter's cycle: when it begins and ends, how many particles each frame owes and which
 * bursts fall due. `Advance` first moves the particles that exist, then has `RunCycle` bring out
 * new ones, and last reports collisions. A single cycle goes from emitting to draining when its
 * time is up, and to stopped once nothing is left in the air or on the floor.
 */
#include "engine/particles/emitter.h"

namespace klomb {
namespace {

constexpr float kShortestCycle = 0.01f;

}  // namespace

void Emitter::Describe(Schema<Emitter>& schema) {
    schema.Inherit<Effect>();
    schema.Field("playOnEnable", &Emitter::playOnEnable);
    schema.Field("loop", &Emitter::loop);
    schema.Field("duration", &Emitter::duration);
    schema.Field("emission", &Emitter::emission);
    schema.Field("rate", &Emitter::rate);
    schema.Field("bursts", &Emitter::bursts);
    schema.Field("maxParticles", &Emitter::maxParticles);
    schema.Field("area", &Emitter::area);
    schema.Field("direction", &Emitter::direction);
    schema.Field("spread", &Emitter::spread);
    schema.Field("startSpeed", &Emitter::startSpeed);
    schema.Field("startSize", &Emitter::startSize);
    schema.Field("lifetime", &Emitter::lifetime);
    schema.Field("spin", &Emitter::spin);
    schema.Field("startColors", &Emitter::startColors);
    schema.Field("local", &Emitter::local);
    schema.Field("gravity", &Emitter::gravity);
    schema.Field("drag", &Emitter::drag);
    schema.Field("floor", &Emitter::floor);
    schema.Field("collisions", &Emitter::collisions);
    schema.Field("sizeOverLife", &Emitter::sizeOverLife);
    schema.Field("colorOverLife", &Emitter::colorOverLife);
    schema.Field("stretch", &Emitter::stretch);
    schema.Method("Play", &Emitter::Play);
    schema.Method("Stop", &Emitter::Stop);
    schema.Method("Clear", &Emitter::Clear);
}

void Read(const Json& json, Emitter::Burst& burst, const Reader&) {
    const Json::Array& pair = json.AsArray();
    if (pair.size() != 2) json.Fail("a burst is [time, count]");
    burst = {pair[0].AsFloat(), pair[1].AsInt()};
}

// These limits guard the code that runs later: `Emit` normalizes `direction`, which a zero vector
// does not allow, and a burst at exactly `duration` would not fire, since a cycle's end does not
// belong to it. `lifetime` may be written with either end first, so the smaller one is tested.
void Emitter::Validate(const Json& where, const Reader&) const {
    if (duration < kShortestCycle) where.Fail("duration must be 0.01 or more");
    if (std::min(lifetime.x, lifetime.y) <= 0) where.Fail("lifetime must be above 0");
    if (direction == kZero) where.Fail("direction must not be zero");
    if (local && floor != Floor::None) where.Fail("local particles know no floor");
    for (const Burst& burst : bursts) {
        if (burst.time < 0 || burst.time >= duration)
            where.Fail("a burst lies outside the duration");
    }
}

void Emitter::OnEnable() {
    if (playOnEnable) BeginCycle();
}

void Emitter::OnDisable() {
    _state = State::Stopped;
    _particles.clear();
    _settled.clear();
}

void Emitter::Play() {
    // An emitter that is disabled or inactive does not start, but the order still goes on to its
    // children.
    if (IsEnabled() && Owner().IsActive()) BeginCycle();
    PassDown(&Emitter::Play);
}

void Emitter::Stop() {
    _state = State::Stopped;
    PassDown(&Emitter::Stop);
}

void Emitter::Clear() {
    _particles.clear();
    _settled.clear();
    PassDown(&Emitter::Clear);
}

// Each child that gets the order passes it on in turn, so it travels down the tree until it meets
// a child without an emitter; what lies below that child is not reached.
void Emitter::PassDown(void (Emitter::*order)()) {
    for (const auto& child : Owner().Children()) {
        if (const Ref<Emitter> part = child->Get<Emitter>()) (*part.*order)();
    }
}

void Emitter::BeginCycle() {
    // Playing a looping emitter again leaves its rhythm alone, while a single cycle starts over
    // from 0.
    if (loop && _state == State::Emitting) return;
    _state = State::Emitting;
    _cycleTime = 0;
    _owed = 0;
    // Without this, the first particles would be strewn along the way from where the emitter was
    // last at work.
    _lastPosition.reset();
}

void Emitter::SetStartSpeed(float speed) {
    // A range of 2 to 4 set to 10 becomes 5 to 10. If the top is 0 or less there is no ratio to
    // keep, and both ends become `speed`.
    startSpeed = {startSpeed.y > 0 ? speed * startSpeed.x / startSpeed.y : speed, speed};
}

void Emitter::MoveParticles(Vec3 offset) {
    if (local) return;
    for (Particle& particle : _particles) particle.position += offset;
    for (Particle& particle : _settled) particle.position += offset;
    if (_lastPosition) *_lastPosition += offset;
}

void Emitter::Advance(float seconds, Random& random) {
    // Flying comes before emitting, because `Emit` already moves newborns by their share of this
    // frame; the other way round they would move twice.
    if (!_particles.empty() || !_settled.empty()) Fly(seconds, random);

    if (_state == State::Emitting && (rate > 0 || !bursts.empty())) {
        RunCycle(seconds, random);
        _lastPosition = Owner().Position();
    } else {
        _lastPosition.reset();
    }
    // Particles born in the last step of a cycle keep it draining; if none are left, it stops in
    // the same frame.
    if (_state == State::Draining && _particles.empty() && _settled.empty())
        _state = State::Stopped;
    if (collisions && !_particles.empty()) ReportCollisions();
}

// Cuts the frame where a cycle ends, so that a long frame can cover several. With a duration of 1,
// a time of 0.9 and a frame of 0.25, it runs 0.1 to the end and then 0.15 of the next cycle.
void Emitter::RunCycle(float seconds, Random& random) {
    const float length = std::max(duration, kShortestCycle);
    for (float left = seconds; left > 0 && _state == State::Emitting;) {
        const float begin = _cycleTime;
        const float step = std::min(left, length - begin);
        left -= step;
        // Set to `length` outright when time is left over, since `begin + step` may round to just
        // below it and the cycle would not end here.
        _cycleTime = left > 0 ? length : begin + step;

        // At 30 a second and steps of 1/60, half a particle is owed each time, so one is born
        // every second step. The debt is also paid while `emission` is off, so switching it on
        // releases no backlog.
        _owed += std::max(rate * step, 0.0f);
        int count = static_cast<int>(_owed);
        _owed -= static_cast<float>(count);
        for (const Burst& burst : bursts) {
            // The beginning counts and the end does not, so a burst at 0.5 fires in the step from
            // 0.5 to 0.6 and not also in the one from 0.4 to 0.5.
            if (burst.time >= begin && burst.time < _cycleTime) count += burst.count;
        }
        if (emission) Emit(count, step, random);

        if (_cycleTime < length) continue;
        _cycleTime = 0;
        if (!loop) _state = State::Draining;
    }
}

Vec3 Emitter::ToWorld(Vec3 position) const {
    // Scale is left out because `Emit` has already multiplied the lengths by it.
    return local ? Owner().Position() + Owner().Rotation() * position : position;
}

float Emitter::SizeOf(const Particle& particle) const {
    return particle.size * Along(sizeOverLife, particle.Life(), 1.0f);
}

}  // namespace klomb
