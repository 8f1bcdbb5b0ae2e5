#pragma once

#include "engine/particles/effect.h"
#include "engine/particles/particle.h"

namespace klomb {

/// For components on the object of an emitter whose `collisions` are on.
class ParticleListener {
public:
    /// Once a frame for each object with a solid collider that a particle touches.
    virtual void OnParticleCollision(Object& other) = 0;

protected:
    ~ParticleListener() = default;
};

/// Throws out particles at a steady rate and in bursts. A `Vec2` here is a range to draw from.
/// The object's scale multiplies every length.
class Emitter final : public Effect {
public:
    struct Burst {
        float time = 0;  ///< into the cycle
        int count = 0;
    };
    /// What the plane y = 0 does to particles in world space.
    enum class Floor { None, Bounce, Rest, Splat };

    bool playOnEnable = true;
    bool loop = true;
    /// Seconds a cycle. It waits while there is no rate and no burst, so bursts that are given to
    /// an idle emitter count from that moment.
    float duration = 1;
    bool emission = true;  ///< while off, the cycle runs and nothing is born
    float rate = 0;        ///< particles a second
    std::vector<Burst> bursts;
    int maxParticles = 300;

    Vec3 area = kZero;          ///< the radii of the ellipsoid that they are born in
    Vec3 direction = kForward;  ///< in the object's own axes
    Vec2 spread{0, 25};         ///< degrees away from `direction`; up to 180
    Vec2 startSpeed{5, 5};
    Vec2 startSize{0.3f, 0.3f};
    Vec2 lifetime{1, 1};
    Vec2 spin{0, 0};                 ///< degrees a second
    std::vector<Color> startColors;  ///< each particle gets one of them

    bool local = false;  ///< particles move with the object
    float gravity = 0;   ///< downwards; below 0 they rise
    float drag = 0;
    Floor floor = Floor::None;
    bool collisions = false;  ///< tells its object's `ParticleListener`s what they touch

    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    float stretch = 0;  ///< drawn longer by the way that they travel in this many seconds

    Emitter() : Effect(Motif::Puff) {}

    static void Describe(Schema<Emitter>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void OnEnable() override;
    void OnDisable() override;
    void AddQuads(const View& view, Quads& quads) const override;

    // These three also reach the emitters on its object's children, the parts of one effect.
    /// Begins a cycle, unless it is already looping.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();
    /// Removes every particle.
    void Clear();
    /// From `Play` until `Stop`, or until a single cycle and all its particles are over.
    bool IsPlaying() const { return _state != State::Stopped; }

    /// Scales the range so that the fastest leave at `speed`.
    void SetStartSpeed(float speed);
    void SetStartColor(const Color& start) { startColors = {start}; }
    /// Those in the air.
    std::vector<Particle>& Particles() { return _particles; }
    /// Carries everything that is in world space along with a shift of the origin.
    void MoveParticles(Vec3 offset);

    /// `ParticleSystem` calls this once a frame.
    void Advance(float seconds, Random& random);

private:
    enum class State { Stopped, Emitting, Draining };

    void PassDown(void (Emitter::*order)());
    void BeginCycle();
    void RunCycle(float seconds, Random& random);
    void Emit(int count, float seconds, Random& random);
    void Fly(float seconds, Random& random);
    void MeetFloor(Particle& particle, Random& random);
    void ReportCollisions();
    Vec3 ToWorld(Vec3 position) const;
    float SizeOf(const Particle& particle) const;

    State _state = State::Stopped;
    float _cycleTime = 0;
    float _owed = 0;  ///< the fraction of a particle that the rate has built up
    std::optional<Vec3> _lastPosition;
    std::vector<Particle> _particles;
    std::vector<Particle> _settled;  ///< lying on the floor
};

/// A burst is written `[time, count]`.
void Read(const Json& json, Emitter::Burst& burst, const Reader&);

}  // namespace klomb
