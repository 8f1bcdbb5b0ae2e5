#pragma once

#include "game/level/employee_ragdoll.h"

namespace klomb {

/// The hit box of an office employee. Knocked, the employee drops gems and falls in one of four
/// ways: a shove, a somersault, a fall that loses the head, or a heavy crumple that parts the
/// trunk.
class EmployeeCollision final : public EmployeeRagdoll {
public:
    Ref<RigidBody> rigidBodyPelvis;  ///< what the mystery-box scene pushes
    bool isGiftboxMenu = false;      ///< an employee of the mystery-box scene, who pays nothing

    static void Describe(Schema<EmployeeCollision>& schema);

    void KillRagdoll();
    /// The body's animator, which the data codes of some clutter drive.
    Animator& BodyAnimator() const { return *_anim; }

private:
    Sequence Somersault();
    Sequence LoseHead();
    Sequence Crumple();
};

}  // namespace klomb
