#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Boots the game: has the controllers subscribe in a fixed order, then fires the four load
/// stages a frame apart. Its object stands last in the scene, so that all others exist by then.
class Loader final : public Component {
public:
    // The objects that carry the controllers. One that is left empty is skipped.
    Ref<Object> saveCont;
    Ref<Object> settingsCont;
    Ref<Object> spawnCont;
    Ref<Object> resetter;
    Ref<Object> pregame;
    Ref<Object> ui;
    Ref<Object> score;
    Ref<Object> ground;
    Ref<Object> qualitySetter;
    Ref<Object> matrixBlender;
    Ref<Object> missionCont;
    Ref<Object> postgame;
    Ref<Object> contManager;
    Ref<Object> cloudCont;
    Ref<Object> charSelector;
    Ref<Object> hatSelector;
    Ref<Object> themeCont;

    static void Describe(Schema<Loader>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void OnCreate() override;

private:
    void StartSubscriptionChain();
    Sequence LoadGame();
};

}  // namespace klomb
