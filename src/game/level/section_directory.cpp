/*
 * Sorts a folder's sections by length into lists for each floor, then draws from them at random a
 * section that fits the room left. The constructor does all the sorting and reports a floor that
 * lacks traps or rewards, because `Pick` reads the first entry of its list unchecked.
 */
#include "game/level/section_directory.h"

#include <fmt/format.h>

#include "engine/scene/template.h"

namespace klomb {

SectionDirectory::SectionDirectory(Content& content, std::string_view folder, int floors,
                                   const Json& where) {
    std::vector<Section> all;
    for (const Asset<Template> file : content.LoadFolder<Template>(folder)) {
        all.push_back(file->Get<TrapSectionGameData>().Get());
        if (!all.back()) where.Fail(fmt::format("{} has no TrapSectionGameData", file->FileName()));
    }
    // Done before the floors are filled, so that their lists inherit the order which `Pick`
    // searches by.
    std::ranges::stable_sort(all, {}, &TrapSectionGameData::GetSectionLength);

    for (int number = 1; number <= floors; ++number) {
        Floor& floor = _floors.emplace_back();
        for (const Section section : all) {
            if (number < section->GetMinFloor() || number > section->GetMaxFloor()) continue;
            if (section->GetSectionType() == TrapSection::SectionType::Reward) {
                // Entered as many times as its spawn chance says, so that an even draw is
                // weighted: of two rewards with chances 3 and 1, the first is drawn three times in
                // four. A chance of 0 leaves it out.
                floor.rewards.insert(floor.rewards.end(), section->GetSpawnChance(), section);
            } else {
                floor.traps.push_back(section);
            }
        }
        if (floor.traps.empty() || floor.rewards.empty()) {
            where.Fail(fmt::format("floor {} has no {} section to draw in \"{}\"", number,
                                   floor.traps.empty() ? "trap" : "reward", folder));
        }
    }
}

SectionDirectory::Section SectionDirectory::PickTrap(int floor, float room, Random& random) const {
    return Pick(Serving(floor).traps, room, random);
}

SectionDirectory::Section SectionDirectory::PickReward(int floor, float room,
                                                       Random& random) const {
    const Section reward = Pick(Serving(floor).rewards, room, random);
    // When no reward fits, a trap takes its place; that may be null too, so callers must expect
    // it.
    return reward ? reward : PickTrap(floor, room, random);
}

const SectionDirectory::Floor& SectionDirectory::Serving(int floor) const {
    // Floors count from 1, and those past the last use its lists: with 10 floors, floor 12 reads
    // index 9.
    return _floors.at(std::min(floor, static_cast<int>(_floors.size())) - 1);
}

SectionDirectory::Section SectionDirectory::Pick(const std::vector<Section>& sections, float room,
                                                 Random& random) {
    if (sections.front()->GetSectionLength() >= room) return nullptr;
    // The list is sorted, so all that fit stand before this point. With lengths 10, 20 and 30 and
    // a room of 25 it is the third, and the draw is between the first two.
    const auto tooLong =
        std::ranges::upper_bound(sections, room, {}, &TrapSectionGameData::GetSectionLength);
    return sections[random.Int(0, static_cast<int>(tooLong - sections.begin()))];
}

}  // namespace klomb
