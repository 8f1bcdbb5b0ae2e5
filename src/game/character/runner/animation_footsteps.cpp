/*
 * Routes the footstep events of a model's clips to a sound. The announcement of the runner
 * supplies the motor and settles whether this model is the runner's or an employee's; until then
 * no step is heard.
 */
#include "game/character/runner/animation_footsteps.h"

#include "engine/audio/audio_source.h"
#include "game/character/runner/character_motor.h"
#include "game/core/audio_library.h"
#include "game/core/events.h"
#include "game/core/scene_objects.h"
#include "game/model/tags.h"

namespace klomb {

void AnimationFootsteps::Describe(Schema<AnimationFootsteps>& schema) {
    schema.Method("RunFootstep", &AnimationFootsteps::RunFootstep);
    schema.Method("SprintFootstep", &AnimationFootsteps::SprintFootstep);
    schema.Method("WalkFootstep", &AnimationFootsteps::WalkFootstep);
}

void AnimationFootsteps::OnEnable() {
    Listen(Events::PLAYER_SET, this, &AnimationFootsteps::OnPlayerSet);
}

void AnimationFootsteps::OnPlayerSet(Object& runner) {
    _motor = runner.Get<CharacterMotor>();
    const Object* parent = Owner().Parent();
    // A model without a parent counts as the runner's, as does one whose parent has the player
    // tag.
    if (!parent || parent->tag == tags::kPlayer) _isPlayerChar = true;
    if (_isPlayerChar) return;
    _employeeFootstepSource = Owner().Get<AudioSource>();
    if (!_employeeFootstepSource) return;
    _employeeFootstepSource->clip =
        GetScene().Find<AudioLibrary>(objects::kAudioLibrary)->footstepRunSounds.at(0);
}

void AnimationFootsteps::WalkFootstep() {
    if (!_isPlayerChar) {
        // This path doesn't ask the motor, so an employee's walking step sounds even while the
        // runner is in the air.
        if (_employeeFootstepSource) _employeeFootstepSource->Play();
        return;
    }
    Request("walk");
}

void AnimationFootsteps::Request(std::string_view kind) {
    if (_motor && _motor->GetIsGrounded()) Events::AUDIO_PLAY_FOOTSOUND.FireEvent(kind);
}

}  // namespace klomb
