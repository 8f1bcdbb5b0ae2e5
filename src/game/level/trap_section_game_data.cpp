/*
 * Turns the rows of a section's content into parallel lists and back. `Read` parses one row from
 * its JSON cells, `SetRows` splits the rows into one list per column, and `GetRows` joins the
 * columns again by index. `Validate` walks two of those lists with one counter, so it relies on
 * `SetRows` having filled them together.
 */
#include "game/level/trap_section_game_data.h"

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "game/model/entities.h"
#include "game/model/tags.h"

namespace klomb {
namespace {

/// Why the spawner could not hand an entity its data string; empty if it can.
std::string RowProblem(const Template& entity, const std::string& data) {
    // The tag picks the component that must carry the data. A template with one of these three
    // tags needs its carrier even when the row's data is empty.
    const std::string& tag = entity.Prototype().tag;
    bool carried = false;
    if (tag == tags::kLevelTrap) {
        carried = bool(entity.Get<EntityTrap>());
    } else if (tag == tags::kLevelClutter) {
        carried = bool(entity.Get<EntityClutter>());
    } else if (tag == tags::kLevelPickup) {
        carried = bool(entity.Get<EntityPickup>());
    } else {
        // Any other tag has no carrier to look for, so an empty string passes and any text is
        // refused.
        return data.empty() ? "" : "takes no data";
    }
    return carried ? "" : fmt::format("is tagged {} but has no carrier for it", tag);
}

}  // namespace

void Read(const Json& json, SectionRow& row, const Reader& reader) {
    std::span<const Json> cells = json.AsArray();
    // The data comes off the end first, so it may follow the position directly: `[t, p, "x"]`
    // leaves two cells and the data "x". In a row of only two cells the last is the position,
    // hence the size test.
    if (cells.size() > 2 && cells.back().IsString()) {
        row.data = cells.back().AsString();
        cells = cells.first(cells.size() - 1);
    }
    if (cells.size() < 2 || cells.size() > 4) {
        json.Fail("a row is [template, position, turn, scale, data]");
    }
    Read(cells[0], row.prefab, reader);
    Read(cells[1], row.position, reader);
    // A bare number is a turn about the up axis; anything else in this place is read as a full
    // rotation.
    if (cells.size() > 2 && cells[2].IsNumber()) {
        row.rotation = FromEuler(kUp * cells[2].AsFloat());
    } else if (cells.size() > 2) {
        Read(cells[2], row.rotation, reader);
    }
    if (cells.size() > 3) Read(cells[3], row.size, reader);
}

void TrapSectionGameData::Describe(Schema<TrapSectionGameData>& schema) {
    schema.Required("length", &TrapSectionGameData::_sectionLength);
    schema.Field("minFloor", &TrapSectionGameData::_minFloor);
    schema.Field("maxFloor", &TrapSectionGameData::_maxFloor);
    schema.Field("type", &TrapSectionGameData::_sectionType);
    schema.Field("spawnChance", &TrapSectionGameData::_spawnChance);
    schema.Property("rows", &TrapSectionGameData::GetRows, &TrapSectionGameData::SetRows);
}

void TrapSectionGameData::Validate(const Json& where, const Reader&) const {
    if (_sectionLength <= 0) where.Fail("a section's length must be above 0");
    if (_minFloor > _maxFloor) where.Fail("minFloor is above maxFloor");
    if (_spawnChance < 0) where.Fail("spawnChance is negative");
    // Row errors are reported at the `rows` value if there is one, else at the section itself.
    const Json& rows = where.Find("rows") ? *where.Find("rows") : where;
    for (size_t i = 0; i < _trapComponentPrefabs.size(); ++i) {
        const Template& entity = *_trapComponentPrefabs[i];
        const std::string problem = RowProblem(entity, _sectionEntityData[i]);
        if (problem.empty()) continue;
        const std::string name = entity.FileName().empty() ? "its template" : entity.FileName();
        rows.Fail(fmt::format("row {}: {} {}", i + 1, name, problem));
    }
}

std::vector<SectionRow> TrapSectionGameData::GetRows() const {
    std::vector<SectionRow> rows;
    for (size_t i = 0; i < _trapComponentPrefabs.size(); ++i) {
        // The depth comes from its own list, although `SetRows` leaves the same z in
        // `_trapPositions` too.
        const Vec3 position{_trapPositions[i].x, _trapPositions[i].y, _trapZDistances[i]};
        rows.push_back({_trapComponentPrefabs[i], position, _trapRotations[i], _trapSizes[i],
                        _sectionEntityData[i]});
    }
    return rows;
}

void TrapSectionGameData::SetRows(const std::vector<SectionRow>& rows) {
    // `std::invoke` lets `cell` be either a pointer to a member or a lambda. Clearing first makes
    // a second call replace the rows instead of adding to them.
    const auto fill = [&rows](auto& list, auto cell) {
        list.clear();
        for (const SectionRow& row : rows) list.push_back(std::invoke(cell, row));
    };
    fill(_trapComponentPrefabs, &SectionRow::prefab);
    fill(_trapZDistances, [](const SectionRow& row) { return row.position.z; });
    fill(_trapSizes, &SectionRow::size);
    fill(_trapPositions, &SectionRow::position);
    fill(_trapRotations, &SectionRow::rotation);
    fill(_sectionEntityData, &SectionRow::data);
}

}  // namespace klomb
