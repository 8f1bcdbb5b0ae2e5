#pragma once

#include "engine/scene/component.h"

namespace klomb {

class Emitter;
struct Material;

/// The flames on a burning runner. The motor owns the countdown and tells them how it ended.
class TrapFireCharacterHelper final : public Component {
public:
    Ref<Emitter> fireParticles;
    Ref<Emitter> smokeParticles;
    Ref<Emitter> explosionParticles;
    Color blueFlamesColor;
    Asset<Material> blueFlamesMaterial;

    static void Describe(Schema<TrapFireCharacterHelper>& schema);
    void OnEnable() override;

    void SetIsBlueFire();
    void KillCharacter();
    /// Smokes for a while, then removes itself.
    void PutOutFire();

private:
    void CancelFire();
    Sequence Smoulder();
};

}  // namespace klomb
