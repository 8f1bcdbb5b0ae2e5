#pragma once

#include "game/level/employee_stands.h"

namespace klomb {

class EmployeeCollision;
class RigidBody;

/// A break room: the furniture that jumps at each tap on a gift and the staff standing about,
/// all of which the gift's burst throws across the room.
class GiftSectionSceneHelper final : public EmployeeStands {
public:
    std::vector<Ref<RigidBody>> sceneObjects;  ///< the furniture

    static void Describe(Schema<GiftSectionSceneHelper>& schema);
    /// Places the staff, then gathers everybody in the room who can be knocked over.
    void Start() override;

    /// A tap's jolt: every piece of furniture is pushed away from the room's origin, which lies
    /// below its floor, so that what is light hops and what is heavy shudders.
    void HitObjects();
    /// The burst: the furniture is let go and thrown from below and beyond the room, and every
    /// employee is knocked over and flung, without dropping gems.
    void Shockwave();

private:
    std::vector<Ref<EmployeeCollision>> _employeeCollision;
};

}  // namespace klomb
