#pragma once

#include "game/level/traps/trap_behaviour.h"

// Traps that throw heavy things. A `Vec2` here is a range to draw from.

namespace klomb {

/// Hurls one spiked ball down from overhead.
class TrapSpikeballData final : public TrapBehaviour {
public:
    Asset<Template> spikeBall;

    static void Describe(Schema<TrapSpikeballData>& schema);

private:
    void SetOff() override;

    Vec2 _spawnVelocity{0};  ///< the impulse along z
};

/// Shoots three spiked balls across the corridor, from its right.
class TrapSpikeball3ShotData final : public TrapBehaviour {
public:
    Asset<Template> spikeBall;

    static void Describe(Schema<TrapSpikeball3ShotData>& schema);
    void ReceiveEntityData() override;

    // One field of its `EntityData`, if that is there and of the kind.
    std::optional<float> ParseFloat(int dataIndex) const;
    std::optional<int> ParseInt(int dataIndex) const;
    std::optional<bool> ParseBool(int dataIndex) const;
    std::optional<Vec2> ParseVector2(int dataIndex) const;

private:
    void SetOff() override;
    std::string_view Field(int dataIndex) const;

    Vec2 _spawnVelocity{0};  ///< the impulse along x
    std::vector<std::string> _data;
};

/// Drops a shower of bowling balls around itself.
class TrapBowlingBallRainData final : public TrapBehaviour {
public:
    Asset<Template> bowlingBall;
    int minSpawnAmount = 4;
    int maxSpawnAmount = 12;  ///< excluded
    float spawnDistanceHorizontalMax = 0;
    Vec2 spawnYDistanceRange{0};
    Vec2 spawnVelocity{0};  ///< the impulse along y

    static void Describe(Schema<TrapBowlingBallRainData>& schema);

private:
    void SetOff() override;
};

/// Bowling balls under a warning sign. Each touch of the runner drives them down again.
class TrapArrows final : public WatchfulTrap {
public:
    Asset<Template> bowlingBall;
    Ref<Animator> WarningUIAnimator;
    int MaxSpawnAmount = 0;  ///< it makes this many squared
    Vec3 SpawnSize = kZero;  ///< half the drop area, in x and z

    static void Describe(Schema<TrapArrows>& schema);
    void OnTriggerEnter(const Contact& contact) override;

private:
    void SetOff() override;
};

/// A loose object that flies off whenever the runner hits it.
class TrapPush final : public Component, public ContactListener {
public:
    Vec3 PushForceMin = kZero;
    Vec3 PushForceMax = kZero;
    Vec3 TorqueForceMin = kZero;
    Vec3 TorqueForceMax = kZero;

    static void Describe(Schema<TrapPush>& schema);
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace klomb
