#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Turns its object about its own axes.
class Rotator final : public Component {
public:
    Vec3 Speed = kZero;  ///< degrees per second
    /// Draws a working speed of up to `Speed` when it starts or is enabled. Every frame that turns
    /// takes `Speed` afresh, which the camera rig relies on.
    bool RandomSpeed = false;
    bool Active = true;

    static void Describe(Schema<Rotator>& schema);
    void OnEnable() override { TakeSpeed(); }
    void Start() override { TakeSpeed(); }
    void Update() override;

private:
    void TakeSpeed() { _speed = RandomSpeed ? Rng().Range(kZero, Speed) : Speed; }

    Vec3 _speed = kZero;
};

/// Turns its object about its own up axis.
class ObjectRotate final : public Component {
public:
    float rotateSpeed = 5;  ///< degrees per second

    static void Describe(Schema<ObjectRotate>& schema);
    void Update() override { Owner().Rotate({0, rotateSpeed * Time().delta, 0}); }
};

}  // namespace klomb
