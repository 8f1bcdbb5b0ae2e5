#pragma once

#include "engine/scene/component.h"

namespace klomb {

class AudioSource;
class CharacterMotor;

/// Turns the footstep events of a person's clips into sound: the runner's by request to the
/// sound player, an employee's on their own source.
class AnimationFootsteps final : public Component {
public:
    static void Describe(Schema<AnimationFootsteps>& schema);
    void Start() override;

    void RunFootstep() { Request("run"); }
    void SprintFootstep() { Request("sprint"); }
    void WalkFootstep();

private:
    void Request(std::string_view kind);

    Ref<CharacterMotor> _motor;  ///< only on the runner
    Ref<AudioSource> _employeeFootstepSource;
};

}  // namespace klomb
