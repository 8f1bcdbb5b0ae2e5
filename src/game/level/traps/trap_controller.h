#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Lets a `TrapController` set the pace of its object's animator.
class TrapData final : public Component {
public:
    static void Describe(Schema<TrapData>& schema);

    void SetAnimatorSpeed(float speed);
};

/// Slows or hurries all the traps below one object.
class TrapController final : public Component {
public:
    Ref<Object> m_TrapParent;
    float trapAnimationSpeed = 0;

    static void Describe(Schema<TrapController>& schema);

    /// From now on it drives the traps that are there and active at this moment.
    void KeepTrackOfTraps() { _traps = m_TrapParent->AllBelow<TrapData>(); }
    void ClearTraps();
    void SetAnimationSpeed(float speed);
    /// A tenth of their pace, for two seconds.
    void SlowTrapsFromPickup();
    void SetTrapsBackToNormalSpeed() { SetAnimationSpeed(1); }

private:
    std::vector<Ref<TrapData>> _traps;
};

}  // namespace klomb
