/*
 * Checks the section files that ship with the game rather than made-up ones. One test asks whether
 * each of the ten floors has enough traps, a new one and a reward, another whether the entities
 * lie within their section, and the last whether all that a section places is gone after a round
 * reset. Sections loads the folder afresh for each use and hands out plain pointers into the
 * templates, which the caller does not own.
 */
#include <fmt/format.h>

#include <set>

#include "game/core/events.h"
#include "game/core/game_controller.h"
#include "game/game.h"
#include "game/level/section_directory.h"
#include "support/stage.h"

namespace klomb {
namespace {

constexpr int kFloors = 10;
constexpr float kFloorEdge = 5;      // the floor lines
constexpr int kTrapsAFloor = 12;     // so that a floor does not repeat itself
constexpr float kDoorClearance = 8;  // what a door keeps free before it, and a little more

class ShippedSectionsTest : public testing::Test, public Stage {
protected:
    ShippedSectionsTest() { RegisterGame(content.Types()); }

    std::vector<const TrapSectionGameData*> Sections() {
        std::vector<const TrapSectionGameData*> sections;
        for (const Asset<Template> file : content.LoadFolder<Template>("sections"))
            sections.push_back(file->Get<TrapSectionGameData>().Get());
        return sections;
    }
};

TEST_F(ShippedSectionsTest, EveryFloorDrawsFromItsOwnTrapsAndRewardsAndBringsSomethingNew) {
    // The most room that a floor can offer to a section: its whole length less what the door
    // needs.
    const float room = GameController().floorLength - kDoorClearance;
    const SectionDirectory directory(content, "sections", kFloors, Json());
    for (int floor = 1; floor <= kFloors; ++floor) {
        SCOPED_TRACE(fmt::format("floor {}", floor));
        const auto serves = [floor](const TrapSectionGameData* section) {
            return section->GetSectionType() == TrapSection::SectionType::Trap &&
                   section->GetMinFloor() <= floor && floor <= section->GetMaxFloor();
        };
        // A trap is new on the floor where its range begins, so each floor from 1 to 10 needs a
        // trap whose minimum is that very number.
        const auto begins = [floor](const TrapSectionGameData* section) {
            return section->GetSectionType() == TrapSection::SectionType::Trap &&
                   section->GetMinFloor() == floor;
        };
        EXPECT_GE(std::ranges::count_if(Sections(), serves), kTrapsAFloor);
        EXPECT_TRUE(std::ranges::any_of(Sections(), begins)) << "the floor brings nothing new";
        const auto reward = directory.PickReward(floor, room, scene.Rng());
        // Stops the test here on an empty pick, which the next line would otherwise dereference.
        // The type is checked as well because PickReward may fall back on a trap when no reward
        // fits.
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->GetSectionType(), TrapSection::SectionType::Reward);
        EXPECT_TRUE(directory.PickTrap(floor, room, scene.Rng()));
    }
}

TEST_F(ShippedSectionsTest, EveryEntityStandsOnTheFloorWithinItsSection) {
    for (const TrapSectionGameData* section : Sections()) {
        for (const SectionRow& row : section->GetRows()) {
            SCOPED_TRACE(
                fmt::format("{} at {}, {}", section->Owner().name, row.position.x, row.position.z));
            // Positions are relative to the section: x runs to both sides of the middle, z from
            // its start at 0 up to its length.
            EXPECT_LE(std::abs(row.position.x), kFloorEdge);
            EXPECT_GE(row.position.z, 0);
            EXPECT_LE(row.position.z, section->GetSectionLength());
        }
    }
}

// What a placed template leaves at the top of the scene, a group's parts handed over included, must
// go at a reset, or it is carried into every round after.
TEST_F(ShippedSectionsTest, EverythingThatASectionPlacesGoesAtAReset) {
    // Keyed by template, so that one used in many rows is tried once.
    std::set<const Template*> placed;
    for (const TrapSectionGameData* section : Sections()) {
        for (const SectionRow& row : section->GetRows()) placed.insert(row.prefab.Get());
    }
    for (const Template* entity : placed) {
        SCOPED_TRACE(entity->Prototype().name);
        scene.Spawn(entity, {0, 0, 40});
        // Two frames give a group the time to hand its parts over to the top of the scene, where
        // the reset has to find them.
        RunFrames(2);
        Events::ROUND_RESET.FireEvent(ResetType::QuickRestart);
        RunFrames(1);
        for (const auto& left : scene.Roots()) ADD_FAILURE() << left->name << " stays";
        // Without this, whatever one template left behind would be reported again for the next.
        scene.Clear();
    }
}

}  // namespace
}  // namespace klomb
