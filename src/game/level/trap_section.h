#pragma once

#include "engine/scene/component.h"

namespace klomb {

class TrapSectionGameData;

/// A section laid out as objects, for looking at while designing. The game builds nothing from
/// it: left in a scene, it switches itself off.
class TrapSection final : public Component {
public:
    enum class SectionType { Trap, Reward };

    std::string sectionName = "NEW SECTION";
    Ref<TrapSectionGameData> loadSectionData;
    int minimumFloor = 0;
    int maximumFloor = 0;
    SectionType sectionType = SectionType::Trap;
    float actualLength = 0;
    int spawnChance = 1;

    static void Describe(Schema<TrapSection>& schema);
    void Start() override { Owner().SetActive(false); }

    Ref<Object> GetStartBoundary() const { return Owner().Find("TrapSectionStart"); }
    Ref<Object> GetEndBoundary() const { return Owner().Find("TrapSectionEnd"); }
    Ref<Object> GetTrapsParent() const { return Owner().Find("_TRAPS"); }
    Ref<Object> GetClutterParent() const { return Owner().Find("_CLUTTER"); }
    Ref<Object> GetPickupsParent() const { return Owner().Find("_PICKUPS"); }

private:
    // Where the designer put the section's ends.
    Ref<Object> _startBoundary;
    Ref<Object> _endBoundary;
};

}  // namespace klomb
