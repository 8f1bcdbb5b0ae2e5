#pragma once

#include "game/level/trap_section.h"

namespace klomb {

/// One entity of a section. Content writes `[template, position, turn, scale, data]`, and may
/// leave out the scale, the turn with it, and the data.
struct SectionRow {
    Asset<Template> prefab;
    Vec3 position = kZero;  ///< z counts from the section's start
    Quat rotation = kNoRotation;
    Vec3 size = kOne;
    std::string data;
};

void Read(const Json& json, SectionRow& row, const Reader& reader);

/// A short stretch of office that the spawner may place: parallel lists, in spawn order.
class TrapSectionGameData final : public Component {
public:
    using SectionType = TrapSection::SectionType;

    static void Describe(Schema<TrapSectionGameData>& schema);
    void Validate(const Json& where, const Reader&) const override;

    const std::vector<Asset<Template>>& GetTrapComponents() const { return _trapComponentPrefabs; }
    const std::vector<float>& GetTrapZDistances() const { return _trapZDistances; }
    const std::vector<Vec3>& GetTrapSizes() const { return _trapSizes; }
    /// Only x and y count.
    const std::vector<Vec3>& GetTrapPositions() const { return _trapPositions; }
    const std::vector<Quat>& GetTrapRotations() const { return _trapRotations; }
    const std::vector<std::string>& GetSectionEntityData() const { return _sectionEntityData; }
    float GetSectionLength() const { return _sectionLength; }
    /// Floors count from 1, and both ends are included.
    int GetMinFloor() const { return _minFloor; }
    int GetMaxFloor() const { return _maxFloor; }
    SectionType GetSectionType() const { return _sectionType; }
    /// A reward section's weight in the draw.
    int GetSpawnChance() const { return _spawnChance; }

    std::vector<SectionRow> GetRows() const;
    /// Fills all the lists at once, so that they cannot differ in length.
    void SetRows(const std::vector<SectionRow>& rows);

private:
    std::vector<Asset<Template>> _trapComponentPrefabs;
    std::vector<float> _trapZDistances;
    std::vector<Vec3> _trapSizes;
    std::vector<Vec3> _trapPositions;
    std::vector<Quat> _trapRotations;
    std::vector<std::string> _sectionEntityData;
    float _sectionLength = 0;
    int _minFloor = 0;
    int _maxFloor = 11;
    SectionType _sectionType = SectionType::Trap;
    int _spawnChance = 1;
};

}  // namespace klomb
