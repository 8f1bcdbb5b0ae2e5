#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Emitter;
class LineRenderer;
class SpriteRenderer;

/// Puts a sprite and a line into a sorting layer, and an object onto the layer `sortingOrder`.
class SetSorting final : public Component {
public:
    Ref<SpriteRenderer> sprite;
    Ref<Object> item;
    Ref<LineRenderer> line;
    std::string sortingName;
    int sortingOrder = 0;

    static void Describe(Schema<SetSorting>& schema);
    void Validate(const Json& where, const Reader&) const override;
    void OnCreate() override;
};

/// Makes an emitter cheaper.
class AndroidParticleLimiter final : public Component {
public:
    int maxParticles = 75;
    bool disableColliders = false;

    static void Describe(Schema<AndroidParticleLimiter>& schema);
    void Start() override;

private:
    Ref<Emitter> _particleSystem;  ///< its own object's, if empty
};

/// Deactivates or destroys its object some time after each enabling.
class DiasbleAtStart final : public Component {
public:
    enum class DisableType { Disable, Destroy };

    DisableType disableType = DisableType::Disable;
    float delayTime = 0;

    static void Describe(Schema<DiasbleAtStart>& schema);
    void OnEnable() override { CallAfter("Disable", delayTime); }

    void Disable();
};

/// Switches off what its object draws, and leaves the object active.
class HideAtStart final : public Component {
public:
    void Start() override;
};

}  // namespace klomb
