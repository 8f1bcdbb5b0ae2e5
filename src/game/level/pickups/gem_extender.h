#pragma once

#include "engine/scene/component.h"

namespace klomb {

class BoxCollider;
class CharacterCollision;

/// Makes a dropped gem fly to the runner: it touches nothing for `fWaitTime`, can be caught for
/// `sWaitTime`, then chases the runner, ever faster, and is caught once it is within 2 units.
class GemExtender final : public Component {
public:
    Ref<BoxCollider> mCollider;
    Ref<Object> targetTransform;  ///< the runner
    Ref<CharacterCollision> character;
    float fWaitTime = 0.1f;  ///< seconds
    float sWaitTime = 0.4f;  ///< seconds
    float speed = 0.4f;      ///< units a frame it flies, for each second since it was thrown
    // The chase, as of the last frame; times in seconds of game time.
    float startTime = 0;
    float currentDistance = 0;
    float distCovered = 0;
    float fracJourney = 0;
    bool doChase = false;

    static void Describe(Schema<GemExtender>& schema);
    void Start() override;
    void Update() override;

    /// Begins the wait before the chase.
    void Init() { StartSequence("EnableCollider", EnableCollider()); }
    Sequence EnableCollider();
    /// The gem stops where it is.
    void SelfDestruct() { doChase = false; }
};

/// Marks a pool of gems; it does nothing by itself.
class GemPooler final : public Component {
public:
    static void Describe(Schema<GemPooler>&) {}
};

}  // namespace klomb
