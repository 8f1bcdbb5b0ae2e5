#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Emitter;
class RigidBody;
class SphereCollider;

/// Knocks the worn helmet off when it has taken a hit.
class HelmetAnimator final : public Component {
public:
    Ref<Emitter> particlesFXHit;
    Ref<Emitter> particlesFXStars;
    Ref<RigidBody> helmetRigidBody;
    Ref<SphereCollider> helmetCollider;

    static void Describe(Schema<HelmetAnimator>& schema);
    void OnEnable() override;

private:
    void HelmetHit();
    Sequence Launch();

    bool _isLaunching = false;
};

/// Lets the helmet's last clip remove it.
class HelmetModelAnimHook final : public Component {
public:
    static void Describe(Schema<HelmetModelAnimHook>& schema);
    void DestroyHelmet() { Owner().Destroy(); }
};

}  // namespace klomb
