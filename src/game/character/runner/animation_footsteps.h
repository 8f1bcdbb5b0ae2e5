#pragma once

#include "engine/scene/component.h"

namespace klomb {

class AudioSource;
class CharacterMotor;

/// Turns the footstep events of a person's clips into sound: the runner's by request to the
/// sound player, an employee's on their own source. Both keep quiet while the runner is in the
/// air, and a model that came after the runner was announced keeps quiet altogether.
class AnimationFootsteps final : public Component {
public:
    static void Describe(Schema<AnimationFootsteps>& schema);
    void OnEnable() override;

    void RunFootstep() { Request("run"); }
    void SprintFootstep() { Request("sprint"); }
    void WalkFootstep();

private:
    void OnPlayerSet(Object& runner);
    void Request(std::string_view kind);

    Ref<AudioSource> _employeeFootstepSource;
    Ref<CharacterMotor> _motor;  ///< the runner's
    bool _isPlayerChar = false;
};

}  // namespace klomb
