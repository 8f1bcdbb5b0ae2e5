#pragma once

#include "game/level/clutter/clutter_behaviour.h"

// The office employees that sections place. Each is knocked down by the first touch.

namespace klomb {

class EmployeeCollision;
class EmployeeSetup;

/// Shared by the employees: the hit box that falls, and what a knock-down sounds like.
class EmployeeClutter : public ClutterBehaviour {
public:
    Ref<EmployeeCollision> colliderScript;

    static void Describe(Schema<EmployeeClutter>& schema);

protected:
    /// Knocks the employee down; one who stood at a door or in a scene is left to the round.
    void KnockDown(bool detach);
};

/// An employee with a look of its own. Data: the action code, 0 to 10.
class ClutterEmployeeData final : public EmployeeClutter {
private:
    void Initialize() override;
    void UseData(const std::string& dataString) override;
    void OnHit() override { KnockDown(true); }

    Ref<EmployeeSetup> _setup;
};

/// A plainer employee. Data: 0 idles, 1 dances, 2 yells.
class ClutterGenericNPCData final : public EmployeeClutter {
private:
    void UseData(const std::string& dataString) override;
    void OnHit() override { KnockDown(false); }
};

/// An employee who plays one of six clips at once. Data: 0 idle, 1 dancing, 2 breakdancing,
/// 3 typing, 4 rally, 5 yelling.
class ClutterNPCData final : public EmployeeClutter {
private:
    void UseData(const std::string& dataString) override;
    void OnHit() override { KnockDown(true); }
};

}  // namespace klomb
