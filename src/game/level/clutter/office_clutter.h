#pragma once

#include "base/color.h"
#include "engine/physics/contact_listener.h"
#include "game/level/clutter/clutter_behaviour.h"

// The furniture and decorations that react to the runner.

namespace klomb {

class Animator;
class CharacterLoader;
class Emitter;
class MeshRenderer;

/// Bursts its tank, and puts out a runner who is on fire.
class ClutterWaterCoolerData final : public ClutterBehaviour {
public:
    Ref<Emitter> particleWaterTrail;  ///< the trickle from the tap, which stops
    Ref<Emitter> particleCoolerFx;    ///< the splash
    Ref<Object> tankObject;           ///< the bottle, which is gone

    static void Describe(Schema<ClutterWaterCoolerData>& schema);

private:
    void Initialize() override;
    void OnHit() override;
    Sequence Burst();

    Ref<CharacterLoader> _charLoader;
};

/// Counts a party crashed.
class ClutterPartyBannerData final : public ClutterBehaviour {
private:
    void OnHit() override;
};

/// Bobs from a point of its own in its cycle, in one of three colours.
class ClutterBalloonData final : public ClutterBehaviour {
public:
    std::vector<Color> BalloonColors;
    Ref<MeshRenderer> BalloonObject;  ///< modelled in white, to take the colour
    int BalloonColorSeed = 0;

    static void Describe(Schema<ClutterBalloonData>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void Start() override;
};

/// Shows one of its screens, chosen at random; they start switched off.
class ClutterScreenHelper final : public Component {
public:
    std::vector<Ref<Object>> screenOptions;

    static void Describe(Schema<ClutterScreenHelper>& schema);
    void Start() override;
};

/// Rattles the first time the runner goes through it.
class ClutterCollisionInterceptor final : public Component, public ContactListener {
public:
    void OnTriggerEnter(const Contact& contact) override;

private:
    bool _hasCollided = false;
};

}  // namespace klomb
