#pragma once

#include "game/level/traps/trap_behaviour.h"

namespace klomb {

class BoxCollider;

/// A strip of floor that fires pencils upwards, each at its own moment.
class TrapPencilArrowsData final : public TrapBehaviour {
public:
    Asset<Template> pencilObject;
    Ref<BoxCollider> TriggerCollider;  ///< its size is the strip's, about the trap's origin
    float spawnDuration = 0;           ///< seconds

    static void Describe(Schema<TrapPencilArrowsData>& schema);

    void InstantiatePencil();

private:
    void SetOff() override;

    int _minSpawnAmount = 0;
    int _maxSpawnAmount = 0;  ///< excluded
};

/// On each pencil: tilts it, so that no two stand alike.
class TrapPencilArrowHelper final : public Component {
public:
    Ref<Object> PencilObject;
    Ref<Object> CharacterAttachPoint;  ///< where its victim hangs

    static void Describe(Schema<TrapPencilArrowHelper>& schema);
    void Start() override;
};

}  // namespace klomb
