#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Animator;
class PathAnimator;

/// Tells its animator, as "Velocity", and the log how fast its object moves.
class VelociraptorController final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<Animator> _anim;
    Vec3 _lastPos = kZero;
};

/// Lets the steering keys hurry a path animator or hold it back.
class Control final : public Component {
public:
    Ref<PathAnimator> pma;

    static void Describe(Schema<Control>& schema);
    void Update() override;
};

/// Marks an employee's card.
class EmployeeCard final : public Component {};

}  // namespace klomb
