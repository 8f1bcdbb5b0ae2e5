#pragma once

#include "engine/physics/contact_listener.h"
#include "game/level/employee_stands.h"

namespace klomb {

class CharacterLoader;
class CharacterMotor;
class RigidBody;
class Text;

/// The door at which a floor begins. It bursts open, once, when the runner enters its trigger.
class FloorCheckpoint final : public EmployeeStands, public ContactListener {
public:
    Ref<Text> floorNum01;
    Ref<Text> floorNum02;
    Ref<RigidBody> RBDoorLeft;
    Ref<RigidBody> RBDoorRight;
    Ref<Object> CelebrationObjects;          ///< switched on when the door is passed; may be empty
    std::vector<Ref<Object>> Floor10Scenes;  ///< from floor 10 on, one of them is switched on
    Ref<Object> clearanceLine;  ///< a child in front of the door; sections end before it

    static void Describe(Schema<FloorCheckpoint>& schema);
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(const Contact& contact) override;

    /// To be called right after the door is created. The first door is the lobby's.
    void SetFloor(int floor, bool isFirst);
    void BoostSpeed(CharacterMotor& motor);
    void GoDoorCollision();
    void InstantiateCharacters();

private:
    void OnRoundStart() { _roundStarted = true; }
    void OnRoundReset() { Owner().Destroy(); }

    Ref<CharacterLoader> _skinSelector;  ///< whose floors a cleared door counts
    int _floor = 1;
    bool _isFirst = false;
    bool _roundStarted = false;
    bool _hasOpened = false;
};

}  // namespace klomb
