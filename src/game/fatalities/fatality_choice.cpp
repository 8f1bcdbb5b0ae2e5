// The part of `CharacterFatalities` that chooses and starts a death.

#include <fmt/format.h>

#include "base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/character/camera/camera_controller.h"
#include "game/character/catalogue/character_loader.h"
#include "game/core/save_data_controller.h"
#include "game/core/sounds.h"
#include "game/fatalities/character_fatalities.h"
#include "game/fatalities/fatality_instance.h"
#include "game/fatalities/fatality_library.h"
#include "game/fatalities/scripts/death_script.h"
#include "game/model/character_instance.h"

namespace klomb {

Asset<Template> CharacterFatalities::ChooseFatality() const {
    Asset<Template> choice = testFatalityObj ? testFatalityObj : ChooseFromLibrary();
    // A death that is staged on its trap's parts has nothing to hold on to without them.
    const Ref<DeathScript> script = choice ? choice->Get<DeathScript>() : nullptr;
    if (script && !script->Stages(*m_HitTrap)) {
        LogInfo(fmt::format("{} cannot be staged on {}: the body just falls",
                            choice->Prototype().name, m_HitTrap->name));
        choice = _library ? _library->GetNoGoreFatality() : nullptr;
    }
    return choice;
}

Asset<Template> CharacterFatalities::ChooseFromLibrary() const {
    if (!_library) {
        LogError("No fatality library: the body just falls");
        return nullptr;
    }
    Asset<Template> choice;
    if (!Store().GetGoreEnabled()) {
        choice = _library->GetNoGoreFatality();
    } else {
        if (_currentCharacter) choice = _currentCharacter->customFatality;
        // A killer that is no trap gets any of the general deaths.
        if (!choice && _killerTrapType) choice = _library->GetTrapFatality(*_killerTrapType);
        if (!choice) choice = _library->GetMiscellaneousFatality();
    }
    return choice ? choice : _library->fatalityList.at(0);
}

void CharacterFatalities::BeginFatality(Object& trap, BodyPartCollision::BodyPartType bodyPart) {
    m_HitBodyPart = bodyPart;
    m_HitTrap = trap;
    if (const Ref<EntityTrap> entity = trap.Get<EntityTrap>()) _killerTrapType = entity->type;
    // Nothing would end a jump now, and the root would carry a pinned body up for ever.
    if (const Ref<RigidBody> root = Owner().Get<RigidBody>()) root->Sleep();

    if (const Asset<Template> death = ChooseFatality()) {
        Object& sequence = GetScene().Spawn(death);
        sequence.SetParent(&Owner());
        const Ref<FatalityInstance> fatality = sequence.Get<FatalityInstance>();
        fatality->Load(*this);
        PlaySound("death");
        PlaySound("skinDeath");
        const bool ownSound = _currentCharacter && _currentCharacter->overrideFatalitySound;
        if (fatality->soundClip && !ownSound) {
            Events::AUDIO_PLAY_SOUNDEFFECT_RAW.FireEvent(fatality->soundClip);
        }
    }
    if (_camController) {
        _camController->SetDeathTransform(deathFollowTrans);
    } else {
        LogInfo("No camera to follow the body");
    }

    // Only a trap's kill counts.
    if (!_killerTrapType) return;
    if (_skinSelector) {
        Store().SaveTrapKill(EnumName(*_killerTrapType), _skinSelector->GetCurrentSkin());
    } else {
        LogInfo("No character loader: the kill is not saved");
    }
    Events::TRAP_KILL_LOG.FireEvent(EnumName(*_killerTrapType));
}

}  // namespace klomb
