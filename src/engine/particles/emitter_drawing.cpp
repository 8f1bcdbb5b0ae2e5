// How an emitter's particles turn into quads.

#include "engine/graphics/view.h"
#include "engine/particles/emitter.h"
#include "engine/particles/quads.h"

namespace klomb {
namespace {

/// Above the floor and whatever is painted on it.
constexpr float kSettledHeight = 0.05f;
constexpr float kSplatSeconds = 0.12f;
/// The last share of its life, in which a settled particle shrinks away.
constexpr float kShrinkShare = 0.15f;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

void AddSettled(const Particle& particle, Motif motif, Quads& quads) {
    float size = particle.size * Clamp01((1 - particle.Life()) / kShrinkShare);
    if (motif == Motif::Splat) size *= Lerp(0.4f, 1.0f, particle.age / kSplatSeconds);
    const Vec2 turn = Heading(particle.angle) * (size / 2);
    quads.Add(motif, particle.position + kUp * kSettledHeight, {turn.x, 0, turn.y},
              {-turn.y, 0, turn.x}, particle.color);
}

}  // namespace

void Emitter::AddQuads(const View& view, Quads& quads) const {
    quads.corners.reserve(4 * (_settled.size() + _particles.size()));
    for (const Particle& particle : _settled) {
        AddSettled(particle, floor == Floor::Splat ? Motif::Splat : look, quads);
    }

    const auto onScreen = [&](Vec2 flat) { return view.right * flat.x + view.up * flat.y; };
    for (const Particle& particle : _particles) {
        const float radius = SizeOf(particle) / 2;
        Vec2 half(radius);
        Vec2 turn = Heading(particle.angle);
        Vec4 shade =
            particle.color.Vector() * Along(colorOverLife, particle.Life(), kWhite).Vector();

        if (look == Motif::Paper || look == Motif::Confetti) {
            // A sheet that flips over gets narrow and dark.
            const float facing = std::abs(Heading(particle.angle * 1.7f).x);
            half.y *= Lerp(0.15f, 1.0f, facing);
            shade *= Vec4(Vec3(Lerp(0.82f, 1.0f, facing)), 1);
        } else if (stretch > 0) {
            const Vec3 velocity =
                local ? Owner().Rotation() * particle.velocity : particle.velocity;
            const Vec2 travel{glm::dot(velocity, view.right), glm::dot(velocity, view.up)};
            const float speed = glm::length(travel);
            if (speed > 0) turn = Vec2{travel.y, -travel.x} / speed;
            half.y += std::min(speed * stretch / 2, 6 * radius);
        }

        // Drawn at the front of its ball, so that the floor does not slice it.
        quads.Add(look, ToWorld(particle.position) - view.forward * radius, onScreen(turn * half.x),
                  onScreen(Vec2{-turn.y, turn.x} * half.y), Color::FromVector(shade));
    }
}

}  // namespace klomb
