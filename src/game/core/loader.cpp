/*
 * Boots the game by subscribing the linked controllers and then firing the loading events one
 * after another. A single table of links serves the schema, the validation and the subscription,
 * so the three agree on fields and classes. Controllers do their loading work in answer to the
 * events, not by direct calls from here.
 */
#include "game/core/loader.h"

#include <fmt/format.h>

#include "game/core/boot_controller.h"
#include "game/core/events.h"

namespace klomb {
namespace {

/// The class is named because several controllers share an object.
struct Link {
    std::string_view field;
    Ref<Object> Loader::*object;
    std::string_view className;
};

// The order of the rows is the order of subscription. Events call handlers in the order added, so
// for an event that two controllers subscribe to here, the upper row hears it first.
constexpr Link kChain[]{
    {"saveCont", &Loader::saveCont, "SaveDataController"},
    {"settingsCont", &Loader::settingsCont, "SettingsController"},
    {"spawnCont", &Loader::spawnCont, "EntitySpawner"},
    {"resetter", &Loader::resetter, "Resetter"},
    {"pregame", &Loader::pregame, "Pregame"},
    {"ui", &Loader::ui, "UICanvas"},
    {"score", &Loader::score, "Score"},
    {"ground", &Loader::ground, "GroundResetter"},
    {"qualitySetter", &Loader::qualitySetter, "QualitySet"},
    {"matrixBlender", &Loader::matrixBlender, "MatrixBlender"},
    {"missionCont", &Loader::missionCont, "MissionController"},
    {"postgame", &Loader::postgame, "Postgame"},
    {"contManager", &Loader::contManager, "ContinueRoundManager"},
    {"cloudCont", &Loader::cloudCont, "CloudController"},
    {"charSelector", &Loader::charSelector, "CharacterLoader"},
    {"hatSelector", &Loader::hatSelector, "HatLoader"},
    {"themeCont", &Loader::themeCont, "ThemeController"},
};

BootController* FindController(const Loader& loader, const Link& link) {
    const Ref<Object>& object = loader.*link.object;
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        // Compares the exact type name, so a derived class under another name does not match. A
        // match that is no `BootController` also yields null.
        if (component->Type().name == link.className) {
            return dynamic_cast<BootController*>(component.get());
        }
    }
    return nullptr;
}

}  // namespace

void Loader::Describe(Schema<Loader>& schema) {
    for (const Link& link : kChain) schema.Field(link.field, link.object);
}

void Loader::Validate(const Json& where, const Reader&) const {
    for (const Link& link : kChain) {
        // An empty link is allowed and is passed over when subscribing; only an object without the
        // named controller fails.
        if (this->*link.object && !FindController(*this, link)) {
            where.At(link.field).Fail(fmt::format("that object has no {}", link.className));
        }
    }
}

void Loader::OnCreate() {
    // Has to come before the sequence, since an event reaches only the handlers that it has when
    // it fires.
    StartSubscriptionChain();
    StartSequence("LoadGame", LoadGame());
}

void Loader::StartSubscriptionChain() {
    for (const Link& link : kChain) {
        if (BootController* controller = FindController(*this, link)) {
            controller->Guard([&] { controller->Subscribe(); });
        }
    }
}

// Firing calls the handlers at once, so those of one stage have run, and a frame has gone by,
// before the next stage begins. The cloud stage comes before the scripts stage, though both are
// numbered 1.
Sequence Loader::LoadGame() {
    Events::LOAD_0_PREFS.FireEvent();
    co_await NextFrame();
    Events::LOAD_1_CLOUD.FireEvent();
    co_await NextFrame();
    Events::LOAD_1_SCRIPTS.FireEvent();
    co_await NextFrame();
    Events::LOAD_COMPLETE_START_GAME.FireEvent();
}

}  // namespace klomb
