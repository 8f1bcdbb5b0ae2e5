#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Hands children over to its own parent when it starts, so that a group can be placed as one.
class DeparentChildrenOnSpawn final : public Component {
public:
    std::vector<Ref<Object>> childrenToDeparent;
    bool destroyContainerAfterDeparent = true;

    static void Describe(Schema<DeparentChildrenOnSpawn>& schema);
    void Start() override;
};

/// Starts the path animator beside it somewhere along its path.
class RandomizePathPosition final : public Component {
public:
    void Start() override;
};

}  // namespace klomb
