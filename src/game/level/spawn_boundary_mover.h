#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Keeps its object as far ahead of another, along z, as it started.
class SpawnBoundaryMover final : public Component {
public:
    Ref<Object> followTrans;

    static void Describe(Schema<SpawnBoundaryMover>& schema) {
        schema.Required("followTrans", &SpawnBoundaryMover::followTrans);
    }

    void Start() override { _zOffset = Owner().Position().z - followTrans->Position().z; }

    void LateUpdate() override {
        const Vec3 own = Owner().Position();
        Owner().SetPosition({own.x, own.y, followTrans->Position().z + _zOffset});
    }

private:
    float _zOffset = 0;
};

}  // namespace klomb
