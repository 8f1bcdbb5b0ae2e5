// The part of `CharacterFatalities` that chooses and starts a death.

#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/character/camera/camera_controller.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/core/sounds.h"
#include "game/fatalities/character_fatalities.h"
#include "game/fatalities/fatality_instance.h"
#include "game/fatalities/fatality_library.h"
#include "game/model/character_instance.h"

namespace klomb {

Asset<Template> CharacterFatalities::ChooseFatality() const {
    const Ref<FatalityLibrary> library =
        GetScene().Find<FatalityLibrary>(objects::kFatalityLibrary);
    Asset<Template> choice;
    if (!Store().GetGoreEnabled()) {
        choice = library->GetNoGoreFatality();
    } else {
        choice = _currentCharacter->customFatality;
        if (!choice && _killerTrapType) choice = library->GetTrapFatality(*_killerTrapType);
        if (!choice) choice = library->GetMiscellaneousFatality();
    }
    if (!choice) choice = library->fatalityList.at(0);
    return testFatalityObj ? testFatalityObj : choice;
}

void CharacterFatalities::BeginFatality(Object& trap, BodyPartCollision::BodyPartType bodyPart) {
    m_HitBodyPart = bodyPart;
    m_HitTrap = trap;
    if (const Ref<EntityTrap> entity = trap.Get<EntityTrap>()) _killerTrapType = entity->type;
    // Nothing would end a jump now, and the root would carry a pinned body up for ever.
    if (const Ref<RigidBody> root = Owner().Get<RigidBody>()) root->Sleep();

    Object& sequence = GetScene().Spawn(ChooseFatality());
    sequence.SetParent(&Owner());
    const Ref<FatalityInstance> fatality = sequence.Get<FatalityInstance>();
    fatality->Load(*this);

    PlaySound("skinDeath");
    if (fatality->soundClip && !_currentCharacter->overrideFatalitySound) {
        Events::AUDIO_PLAY_SOUNDEFFECT_RAW.FireEvent(fatality->soundClip);
    }
    if (const auto camera = GetScene().Find<CameraController>(objects::kCameraHolder)) {
        camera->SetDeathTransform(deathFollowTrans);
    }

    if (!_killerTrapType) return;
    Store().SaveTrapKill(EnumName(*_killerTrapType), *_currentCharacter);
    Events::TRAP_KILL_LOG.FireEvent(EnumName(*_killerTrapType));
}

}  // namespace klomb
