#include "game/level/employee_stands.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/scene/template.h"
#include "game/level/round_object.h"
#include "game/model/entities.h"

namespace klomb {

void EmployeeStands::Describe(Schema<EmployeeStands>& schema) {
    schema.Field("NPCSpawns", &EmployeeStands::NPCSpawns);
    schema.Field("NPCTransforms", &EmployeeStands::NPCTransforms);
    schema.Field("NPCProperties", &EmployeeStands::NPCProperties);
}

void EmployeeStands::Validate(const Json& where, const Reader&) const {
    if (NPCTransforms.size() != NPCSpawns.size() || NPCProperties.size() != NPCSpawns.size()) {
        where.Fail("NPCSpawns, NPCTransforms and NPCProperties differ in length");
    }
}

Object& EmployeeStands::PlaceEmployee(size_t index) {
    Object& stand = *NPCTransforms[index];
    Object& employee = GetScene().Spawn(NPCSpawns[index], stand.Position(), stand.Rotation());
    employee.SetParent(&stand);
    // It moves and goes with its stand until it is knocked down: shifted on its own as well, it
    // would move twice as far as the origin.
    if (const Ref<RoundObject> round = employee.Get<RoundObject>()) round->SetEnabled(false);
    employee.Get<EntityClutter>()->SetEntityData(NPCProperties[index]);
    return employee;
}

void FloorEndlessSceneHelper::Start() {
    for (size_t i = 0; i < NPCSpawns.size(); ++i) {
        PlaceEmployee(i);
        LogInfo(fmt::format("Creating enemy number: {}", i));
    }
}

}  // namespace klomb
