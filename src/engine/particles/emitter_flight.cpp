// How an emitter's particles are born, move and meet things.

#include "engine/particles/emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_query.h"

namespace klomb {
namespace {

constexpr float kBounciness = 0.4f;
/// A particle collides a little inside its outline, so that a near miss is a miss.
constexpr float kSolidShare = 0.8f;
// Once this many lie on the floor, further particles vanish where they land.
constexpr size_t kMostSettled = 70;
constexpr Vec2 kSettledLifetime{4, 8};
/// Few drops leave a mark, or the first burst would use up all the marks in one spot.
constexpr float kSplatChance = 0.2f;
constexpr Vec2 kSplatGrowth{2.5f, 6.5f};

float Draw(Vec2 range, Random& random) {
    return random.Range(range.x, range.y);
}

/// Evenly over the part of the sphere that is `spread` degrees away from +z.
Vec3 DrawHeading(Vec2 spread, Random& random) {
    // Equal slices of a sphere's height have equal areas, so an even draw of the cosine gives even
    // headings; drawing the angle itself would crowd them around the axis. A spread of 0 to 60
    // degrees draws z between 1 and 0.5.
    const float z = Draw(glm::cos(glm::radians(spread)), random);
    const float turn = random.Range(0, 2 * kPi);
    // Rounding can push `z` a little past 1, and the root of a negative number would spoil the
    // position.
    return {Vec2{std::cos(turn), std::sin(turn)} * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

void Age(std::vector<Particle>& particles, float seconds) {
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.Life() >= 1; });
}

}  // namespace

void Emitter::Emit(int count, float seconds, Random& random) {
    // Only particles in the air count towards the limit, not settled ones. Whatever does not fit
    // is dropped, not born later.
    count = std::min(count, maxParticles - static_cast<int>(_particles.size()));
    if (count <= 0) return;

    const float scale = std::abs(Owner().Scale().y);
    // Local particles live in the object's own axes around zero, so its rotation and position are
    // left out here and `ToWorld` adds them.
    const Quat frame = local ? kNoRotation : Owner().Rotation();
    const Quat aim = frame * Quat(kForward, glm::normalize(direction));
    const Vec3 here = local ? kZero : Owner().Position();
    // The way the object came since the last frame; with no last position it is zero.
    Vec3 stride = local ? kZero : here - _lastPosition.value_or(here);
    if (glm::length(stride) > kLongestStride) stride = kZero;

    for (int i = 0; i < count; ++i) {
        // Born at some moment of the frame, or a fast emitter would leave them in clumps.
        const float earlier = random.Value();
        Particle& particle = _particles.emplace_back();
        particle.velocity = aim * DrawHeading(spread, random);
        particle.velocity *= Draw(startSpeed, random) * scale;
        // `earlier` is how much of the step ago the particle was born. At 0.5, with the object
        // having moved 2 units, it starts 1 unit back along that way and has flown for half of
        // `seconds`.
        particle.position = here + frame * (random.InsideUnitSphere() * area * scale) +
                            (particle.velocity * seconds - stride) * earlier;
        particle.color = startColors.empty() ? kWhite : random.Pick(startColors);
        particle.size = Draw(startSize, random) * scale;
        particle.spin = Draw(spin, random);
        // Without spin a particle stays upright; with it, a random start keeps particles from
        // turning in step.
        particle.angle = particle.spin == 0 ? 0 : random.Range(0, 360);
        particle.lifetime = Draw(lifetime, random);
    }
}

void Emitter::Fly(float seconds, Random& random) {
    // Local velocities are in the object's axes, so the world's up is turned into them; gravity
    // then pulls down in the world however the object is tilted.
    const Vec3 up = local ? glm::inverse(Owner().Rotation()) * kUp : kUp;
    const Vec3 fall = up * (gravity * std::abs(Owner().Scale().y) * seconds);
    // An exponential makes the slowing independent of the frame rate: two half steps multiply to
    // the same factor as a whole one. A drag of 2 over half a second leaves about 37% of the
    // speed.
    const float damping = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity - fall) * damping;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        if (floor != Floor::None && particle.position.y < 0) MeetFloor(particle, random);
    }
    // Ageing comes after the loop because it erases, and it also clears away those that
    // `MeetFloor` has just used up.
    Age(_particles, seconds);
    Age(_settled, seconds);
}

void Emitter::MeetFloor(Particle& particle, Random& random) {
    // Puts the particle back on the plane, so that it does not count as below it again before it
    // has moved.
    particle.position.y = 0;
    if (floor == Floor::Bounce) {
        // Landing at -5 it leaves at 2. Taking the absolute value sends it upwards whatever its
        // sign, and the sideways speed is kept.
        particle.velocity.y = std::abs(particle.velocity.y) * kBounciness;
        return;
    }
    // Only `Rest` and `Splat` get this far. `Rest` keeps every particle while there is room;
    // `Splat` leaves it to chance.
    if (_settled.size() < kMostSettled && (floor == Floor::Rest || random.Chance(kSplatChance))) {
        Particle& settled = _settled.emplace_back(particle);
        // Fixes the size it had on landing. This has to read `particle`, whose age is still that
        // of the flight, because settled particles are drawn without `sizeOverLife`.
        settled.size = SizeOf(particle);
        if (floor == Floor::Splat) settled.size *= Draw(kSplatGrowth, random);
        settled.angle = random.Range(0, 360);
        settled.age = 0;
        settled.lifetime = Draw(kSettledLifetime, random);
    }
    // Ends the flying particle, whether or not it left a copy behind. It can't be erased here,
    // since `Fly` is still looping over the vector.
    particle.age = particle.lifetime;
}

void Emitter::ReportCollisions() {
    std::vector<Sweep> balls;
    Bounds region;
    for (const Particle& particle : _particles) {
        const Vec3 center = ToWorld(particle.position);
        const float radius = SizeOf(particle) / 2 * kSolidShare;
        // The ball starts and ends at the same point, so it tests what the particle touches now,
        // not what it passed on the way.
        balls.push_back(Sweep::Ball(radius, center, center));
        region.Add(center - radius);
        region.Add(center + radius);
    }

    // One query covers the box around all the balls, and each ball is then cast against it.
    const ColliderQuery query(GetScene(), region);
    std::vector<Object*> touched;
    for (const Sweep& ball : balls) {
        for (const ColliderQuery::Hit& hit : query.Cast(ball)) {
            Object* other = &hit.collider->Owner();
            const bool known = std::ranges::find(touched, other) != touched.end();
            if (!known && !hit.collider->isTrigger) touched.push_back(other);
        }
    }
    // Listeners are told after all the casts, so an object that many particles touch is reported
    // once.
    for (Object* other : touched) {
        Owner().Notify<ParticleListener>(
            [&](auto& listener) { listener.OnParticleCollision(*other); });
    }
}

}  // namespace klomb
