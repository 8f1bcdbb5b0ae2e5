#pragma once

#include "game/level/traps/trap_behaviour.h"

namespace klomb {

class AudioSource;
class BoxCollider;
class Emitter;

/// Rains dynamite on an area, stick by stick.
class TrapDynamiteBlastingZoneData final : public TrapBehaviour {
public:
    Ref<BoxCollider> spawnLocation;  ///< sticks start at its object, anywhere across its size
    Asset<Template> dynamiteSpawn;
    int spawnAmount = 0;       ///< sticks left to drop
    float spawnFrequency = 0;  ///< seconds between them
    bool randomDrop = false;   ///< scatter them in depth as well as in width

    static void Describe(Schema<TrapDynamiteBlastingZoneData>& schema);

private:
    void SetOff() override;
    Sequence DropSticks();
};

/// One stick of dynamite that falls as the runner comes near. Its animation times the blast.
class TrapDynamiteDropData final : public WatchfulTrap {
public:
    Ref<RigidBody> atvRigidBody;  ///< the part that falls
    Ref<Emitter> explosionParticles;
    Ref<Emitter> smokeParticles;
    Ref<Emitter> sparkParticles;
    Ref<Object> burnedExplosionSprite;  ///< the scorch mark
    Ref<AudioSource> explodeSource;
    bool isSpawnedDynamite = false;  ///< a blasting zone's, which falls at once

    static void Describe(Schema<TrapDynamiteDropData>& schema);
    void Start() override;

    void explodeDynamite();

private:
    void Initialize() override;
    void SetOff() override;
};

/// Keeps the warning mark and the blast on the floor under a falling stick.
class TrapDynamiteDropHelper final : public Component {
public:
    Ref<Object> warningCanvas;
    Ref<Object> explosionFX;

    static void Describe(Schema<TrapDynamiteDropHelper>& schema);
    void Update() override;
};

/// Chars the runner that hits its collider.
class TrapDynamiteHelper final : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Contact& contact) override;

private:
    bool _hasCharred = false;
};

/// A vehicle that drops in, by its animation, as the runner comes near.
class TrapATVDropperData final : public WatchfulTrap {
public:
    static void Describe(Schema<TrapATVDropperData>& schema);

    /// A clip event of the drop, which needs no answer.
    void ActivateATV() {}

private:
    void SetOff() override;
};

}  // namespace klomb
