#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// Scenery that brings its own employees: three parallel lists of who, where and with what data.
class EmployeeStands : public Component {
public:
    std::vector<Asset<Template>> NPCSpawns;
    std::vector<Ref<Object>> NPCTransforms;
    std::vector<std::string> NPCProperties;

    static void Describe(Schema<EmployeeStands>& schema);
    void Validate(const Json& where, const Reader&) const override;

protected:
    /// Creates one of them, as a child of its stand, which carries it until it is knocked down.
    Object& PlaceEmployee(size_t index);
};

/// One of the scenes behind the doors of floor 10 and up.
class FloorEndlessSceneHelper final : public EmployeeStands {
public:
    void Start() override;
};

}  // namespace klomb
