#pragma once

#include "game/level/trap_section_game_data.h"

namespace klomb {

/// The sections of a content folder, filed by floor, and the draws among them. Floors count
/// from 1; those above the last filed one share its sections.
class SectionDirectory {
public:
    using Section = const TrapSectionGameData*;

    SectionDirectory() = default;
    /// Throws a `DataError` at `where` if a floor would have no trap or no reward to draw.
    SectionDirectory(Content& content, std::string_view folder, int floors, const Json& where);

    /// Any trap section that fits in `room`, or nullptr when the floor is full.
    Section PickTrap(int floor, float room, Random& random) const;
    /// A reward section that fits, by weight; failing that, as `PickTrap`.
    Section PickReward(int floor, float room, Random& random) const;

private:
    /// Each list runs from shortest to longest.
    struct Floor {
        std::vector<Section> traps;
        std::vector<Section> rewards;  ///< each as often as its weight
    };

    const Floor& Serving(int floor) const;
    static Section Pick(const std::vector<Section>& sections, float room, Random& random);

    std::vector<Floor> _floors;
};

}  // namespace klomb
