/*
 * Builds a scene with the services, the death library and one runner, and hands it to the test one
 * frame old. The order of the constructor counts: types, preferences and device come before the
 * first spawn, and the character exists before the doll is given it.
 */
#pragma once

#include "engine/physics/joint.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/fatalities/character_fatalities.h"
#include "game/fatalities/fatality_instance.h"
#include "game/game.h"
#include "game/model/character_instance.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/stage.h"

namespace klomb {

/// A bare runner, with as much of the game as its death needs.
class DeathStage : public Stage {
public:
    explicit DeathStage(uint64_t seed = 1) : Stage(seed) {
        RegisterGame(content.Types());
        scene.Provide(preferences);
        scene.Provide(device);
        Object& services = Spawn(R"({"components": {
            "GameController": {"fireDeathSkeleton": "fatalities/charred_skeleton"},
            "SaveDataController": {}, "CharacterInstance": {"refName": "tester"}}})");
        // Subscribed before the next line fires the event, so that the controller is listening
        // when it comes.
        services.Get<SaveDataController>()->Subscribe();
        Events::LOAD_0_PREFS.FireEvent();
        character = services.Get<CharacterInstance>();
        Spawn(R"("scenes/fatality_library")");
        doll = Spawn(R"({"components": {"CharacterFatalities": {"base": "fatalities/_toolkit"},
            "CharacterCollision": {"ragdollParent": "Person", "helmetTrans": "#head_controller"}},
            "children": [{"base": "people/mortal"}]})")
                   .Get<CharacterFatalities>();
        doll->SetCharacter(*character);
        RunFrames(1);
    }
    // Members are destroyed before the base class that holds the scene, so the scene is emptied
    // while preferences and device still exist.
    ~DeathStage() { scene.Clear(); }

    /// Returns the name of the death that was chosen.
    std::string Kill(Object& killer) {
        doll->RBSetKinematic(false);
        doll->BeginFatality(killer, BodyPartCollision::BodyPartType::Head);
        // Needs a death that has put its FatalityInstance below the doll, as the result is used
        // without a check.
        return doll->Owner().GetBelow<FatalityInstance>()->Owner().name;
    }

    Preferences preferences;
    Device device;
    Ref<CharacterInstance> character;
    Ref<CharacterFatalities> doll;
};

}  // namespace klomb
